/*
 * Paints rounded rectangles as layers of stretched patches, whose corners come from one small
 * coverage picture kept in the atlas. PaintShape snaps the box to pixels and stacks the shadow,
 * the fill, the gloss and the edge in that order. Radii, blur and ring widths are turned into
 * pixels first, because a corner's picture is drawn and looked up by them.
 */
#include "engine/ui/shape.h"

#include "engine/core/per_run.h"
#include "engine/ui/atlas.h"

namespace spinwright::ui {
namespace {

// One quarter of a disc, a ring or a blurred disc, in pixels. Its first row and column are the straight
// sides, which are stretched.
struct Corner {
    int radius = 1;
    int ring_quarters = 0;
    int blur = 0;

    int Reach() const { return radius + blur + 1; }
    std::uint64_t Key() const {
        // Blur and ring width have 20 bits each; a larger number would run into the next field and
        // could find another corner's picture.
        return Atlas::kCornerKey | std::uint64_t(radius) << 40 | std::uint64_t(ring_quarters) << 20 | blur;
    }
    // The distance from the outline is in pixels and negative inside. For a ring of 8 quarters, 1
    // pixel inside gives full coverage, while 3 pixels inside the hole takes it all away. A
    // blurred outline has half coverage.
    float CoverageAt(float outside) const {
        if (blur > 0) return 1 - glm::smoothstep(-1.0f, 1.0f, outside / float(blur));
        const float hole = ring_quarters > 0 ? Clamp01(0.5f - outside - float(ring_quarters) / 4) : 0;
        return Clamp01(0.5f - outside) - hole;
    }
    Coverage Draw() const {
        Coverage coverage{.size = glm::ivec2(Reach() + 1)};
        for (int y = 0; y <= Reach(); ++y) {
            for (int x = 0; x <= Reach(); ++x) {
                // Pixel 0 counts as distance 0, which makes the straight side; pixel 1 has its
                // middle at 0.5.
                const float distance = glm::length(glm::max(Vec2(x, y) - 0.5f, 0.0f));
                coverage.values.push_back(std::uint8_t(255 * CoverageAt(distance - float(radius)) + 0.5f));
            }
        }
        return coverage;
    }
};

// Nine patches with the corner mirrored into each; a hollow layer leaves out the middle one.
void AddLayer(VertexBuilder& mesh, const Box2& box, const Corner& corner, Color bottom, Color top,
              bool hollow) {
    if (box.IsEmpty() || (bottom.a <= 0 && top.a <= 0)) return;
    const Atlas::Entry entry = PerRun<Atlas>().Find(corner.Key(), [&] { return corner.Draw(); });
    if (entry.size.x == 0) return;
    // Half the box is the limit, so that the cuts cannot cross.
    const Vec2 inset = glm::min(Vec2(float(corner.radius) / mesh.pixels_per_unit), box.Size() * 0.5f);
    const float outset = float(corner.blur + 1) / mesh.pixels_per_unit;
    // At one pixel per unit, a box from 0 to 100 with radius 10 and no blur is cut at -1, 10, 90
    // and 101. Each corner patch is then 11 wide, as many pixels as its picture has past the first
    // column.
    const std::array cuts{box.min - outset, box.min + inset, box.max - inset, box.max + outset};
    const Vec2 inner_uv = entry.uv.min + entry.uv.Size() / entry.size;
    const std::array uvs{entry.uv.max, inner_uv, inner_uv, entry.uv.max};
    const auto color_at = [&](float y) { return Lerp(bottom, top, Clamp01((y - box.min.y) / box.Size().y)); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (hollow && x == 1 && y == 1) continue;
            mesh.AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color_at(cuts[y].y),
                         color_at(cuts[y + 1].y), {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

int RadiusInPixels(const VertexBuilder& mesh, const Box2& box, float radius) {
    // Half the shorter side is the limit: a radius of 10000 on 80 by 40 units at 2 pixels per unit
    // becomes 40 pixels. The small addition keeps a product just under a whole number from losing
    // a pixel.
    const float largest = std::min(box.Size().x, box.Size().y) / 2;
    // With less than two, the corner's innermost pixels, which fill the shape, would not be solid.
    return std::max(2, int(std::min(radius, largest) * mesh.pixels_per_unit + 0.01f));
}

void AddGloss(VertexBuilder& mesh, const Box2& box, const ShapeStyle& style, Color tint) {
    const float radius = float(RadiusInPixels(mesh, box, style.radius)) / mesh.pixels_per_unit;
    const float margin = style.edge_width + 2;
    // Only the top corners follow the shape: the sheen has faded out before the bottom ones.
    const Box2 inside{box.min + margin, box.max - margin};
    if (inside.IsEmpty()) return;
    // The sheen ends at the middle, or lower where its top corners need more height, since a
    // radius is held to half the box. A pill 40 high without an edge has a margin of 2 and a
    // radius of 20, so its sheen runs from 2 to 38.
    const Box2 sheen{{inside.min.x, std::min(box.Center().y, inside.max.y - 2 * (radius - margin))},
                     inside.max};
    AddLayer(mesh, sheen, {RadiusInPixels(mesh, sheen, radius - margin)}, tint.WithAlpha(0),
             tint.WithAlpha(tint.a * style.gloss), false);
}

}  // namespace

void PaintShape(VertexBuilder& mesh, const Box2& rough_box, const ShapeStyle& style, Color tint) {
    mesh.uses_atlas = true;
    const Box2 box{mesh.Snapped(rough_box.min), mesh.Snapped(rough_box.max)};
    if (box.IsEmpty()) return;
    const int radius = RadiusInPixels(mesh, box, style.radius);

    const int blur = std::max(1, RoundToInt(style.shadow_blur * mesh.pixels_per_unit));
    const Vec2 drop{0, style.shadow_drop};
    // An opaque fill covers the middle of the shadow, which can then be left out. Through a
    // translucent one it would show as a hole.
    const bool opaque = std::min(style.top.a, style.bottom.a) * tint.a >= 1;
    // The blur reaches as far inwards as outwards, so a smaller radius would leave the corner's
    // innermost pixels less than solid.
    AddLayer(mesh, {box.min - drop, box.max - drop}, {std::max(radius, blur), 0, blur}, style.shadow * tint,
             style.shadow * tint, opaque);
    AddLayer(mesh, box, {radius}, style.bottom * tint, style.top * tint, false);
    if (style.gloss > 0) AddGloss(mesh, box, style, tint);
    if (style.edge_width > 0) {
        // An edge is at least one pixel wide. A width of 1.5 at 1.5 pixels per unit makes 9
        // quarters, and the radius is then at least 4, which keeps the ring clear of the omitted
        // middle.
        const int quarters = std::max(4, RoundToInt(style.edge_width * mesh.pixels_per_unit * 4));
        const float light = 1 - style.edge_shade;
        AddLayer(mesh, box, {std::max(radius, quarters / 4 + 2), quarters},
                 style.edge * tint * Color{light, light, light}, style.edge * tint, true);
    }
}

void Shape::OnPopulateMesh(VertexBuilder& mesh) {
    PaintShape(mesh, GetRect().Box(), style, GetColor());
}

}  // namespace spinwright::ui

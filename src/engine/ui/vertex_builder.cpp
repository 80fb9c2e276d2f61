/*
 * Collects coloured, textured triangles for one mesh. The shapes append vertices and refer to them
 * by index, so what is already there stays valid until Clear. Clear leaves the pixel scale and
 * origin as they are.
 */
#include "engine/ui/vertex_builder.h"

namespace spinwright::ui {

void VertexBuilder::Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
    uses_atlas = false;
    material = nullptr;
}

int VertexBuilder::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
}

void VertexBuilder::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

void VertexBuilder::AddQuad(const Box2& box, Color color, const Box2& uv) {
    AddQuad(box, color, color, uv);
}

void VertexBuilder::AddQuad(const Box2& box, Color bottom, Color top, const Box2& uv) {
    // An empty box adds no vertices at all.
    if (box.IsEmpty()) return;
    const int first = AddVertex(box.min, bottom, uv.min);
    AddVertex({box.min.x, box.max.y}, top, {uv.min.x, uv.max.y});
    AddVertex(box.max, top, uv.max);
    AddVertex({box.max.x, box.min.y}, bottom, {uv.max.x, uv.min.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void VertexBuilder::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = Normalized(to - from);
    const Vec2 side{-along.y, along.x};
    const float pixel = 1 / pixels_per_unit;
    // The solid core is a pixel narrower than the line, and a pixel on each side fades out. Width
    // 4 with pixels of 1 gives edges at 1.5 and 2.5, half faded at 2. Thinner lines than a pixel
    // keep no core.
    const float inner = std::max(width - pixel, 0.0f) / 2;
    const int first = static_cast<int>(vertices.size());
    for (const float offset : {-inner - pixel, -inner, inner, inner + pixel}) {
        const Color shade = std::abs(offset) > inner ? color.WithAlpha(0) : color;
        AddVertex(from + side * offset, shade);
        AddVertex(to + side * offset, shade);
    }
    // Joins the four pairs of vertices into three bands: fade, core, fade.
    for (int strip = first; strip < first + 6; strip += 2) {
        AddTriangle(strip, strip + 1, strip + 3);
        AddTriangle(strip, strip + 3, strip + 2);
    }
}

Vec2 VertexBuilder::Snapped(Vec2 point) const {
    if (!pixel_origin) return point;
    // Rounds in screen pixels and converts back: with origin 0.3 and scale 2, 5 lands on pixel 10
    // and returns as 4.85.
    return (glm::floor(*pixel_origin + point * pixels_per_unit + 0.5f) - *pixel_origin) / pixels_per_unit;
}

}  // namespace spinwright::ui

/*
 * Builds the quads for sprites and whole textures. Image cuts its rectangle and the sprite's
 * texture area into matching grids of three by three, so that corners keep their size while edges
 * and middle stretch, and trims each cell at the fill limit. RawImage sets its texture and leaves
 * the single quad to Graphic.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace spinwright::ui {
namespace {

Box2 FittedInside(const Box2& box, Vec2 shape) {
    const Vec2 zoom = box.Size() / shape;
    // The smaller zoom wins: a 50 by 50 shape in a 200 by 100 box gets 2, so it becomes 100 by
    // 100, centred.
    const Vec2 half = shape * std::min(zoom.x, zoom.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

// Adds the part of a quad that lies left of `limit`.
void AddCutQuad(VertexBuilder& mesh, Box2 box, Box2 uv, Color color, float limit) {
    // A cell without width, as a zero side border gives, would divide by zero below.
    if (box.IsEmpty()) return;
    const float share = Clamp01((limit - box.min.x) / box.Size().x);
    box.max.x = Lerp(box.min.x, box.max.x, share);
    uv.max.x = Lerp(uv.min.x, uv.max.x, share);
    mesh.AddQuad(box, color, uv);
}

}  // namespace

void Image::LoadSprite(const std::string& path) {
    sprite_ = Resources::Load<Sprite>(path);
}

void Image::OnPopulateMesh(VertexBuilder& mesh) {
    mesh.material = material_.get();
    if (!sprite_) {
        if (material_) Graphic::OnPopulateMesh(mesh);
        return;
    }
    mesh.texture = sprite_->texture.get();
    const Box2 box = preserve_aspect ? FittedInside(GetRect().Box(), sprite_->Size()) : GetRect().Box();
    const Vec2 low(sprite_->border.x, sprite_->border.y), high(sprite_->border.z, sprite_->border.w);
    // Borders of 20 and 20 in a box 30 wide shrink by 0.75 to 15 each. The floor of 1 avoids
    // dividing by zero when there are no borders.
    const Vec2 squeeze = glm::min(box.Size() / glm::max(low + high, 1.0f), 1.0f);
    const std::array cuts{box.min, box.min + low * squeeze, box.max - high * squeeze, box.max};
    const Box2 uv = sprite_->Uv();
    const Vec2 texels = sprite_->texture->Size();
    const std::array uv_cuts{uv.min, uv.min + low / texels, uv.max - high / texels, uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddCutQuad(mesh, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                       {{uv_cuts[x].x, uv_cuts[y].y}, {uv_cuts[x + 1].x, uv_cuts[y + 1].y}}, GetColor(),
                       Lerp(box.min.x, box.max.x, fill_amount));
        }
    }
}

void RawImage::OnPopulateMesh(VertexBuilder& mesh) {
    mesh.texture = texture_.get();
    if (texture_) Graphic::OnPopulateMesh(mesh);
}

}  // namespace spinwright::ui

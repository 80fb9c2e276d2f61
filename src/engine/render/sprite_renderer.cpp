/*
 * Rebuilds one textured quad at each request for geometry. Its corners are already in world space,
 * which is why GeometryToWorld is the identity.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace spinwright {

SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> picture) : sprite(std::move(picture)) {
    material = Material::Unlit();
}

const Mesh* SpriteRenderer::Geometry(const Viewpoint& viewpoint) {
    if (!sprite) return nullptr;
    const SceneObject& object = Object();
    // A sprite of 200 by 100 pixels at 100 pixels per unit and scale 1 gets half extents of 1 and
    // 0.5.
    const Vec2 half = sprite->Size() / sprite->pixels_per_unit * Vec2(object.WorldScale()) * 0.5f;
    card_.Clear();
    card_.AddCard(object.Position(), (faces_camera ? viewpoint.right : object.Right()) * half.x,
                  (faces_camera ? viewpoint.up : object.Up()) * half.y, color, sprite->Uv());
    return &card_;
}

}  // namespace spinwright

#pragma once

#include "engine/render/drawable.h"

namespace spinwright {

// Draws a sprite, centred, in its object's xy plane.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(std::shared_ptr<Sprite> picture = nullptr);

    std::shared_ptr<Sprite> sprite;
    Color color = kWhite;
    bool faces_camera = false;

    const Mesh* Geometry(const Viewpoint& viewpoint) override;
    Mat4 GeometryToWorld() const override { return Mat4(1); }
    const Texture* OwnTexture() const override { return sprite->texture.get(); }

private:
    Mesh card_;
};

}  // namespace spinwright

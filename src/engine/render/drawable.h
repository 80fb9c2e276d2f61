#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace spinwright {

// Where a picture is taken from.
struct Viewpoint {
    Mat4 view_projection{1};
    Vec3 position{0};
    Vec3 right = kRight, up = kUp, forward = kForward;
};

// A component that cameras draw with one material, in one call.
class Drawable : public Component {
public:
    std::shared_ptr<Material> material;

    // The triangles as they look from there, or null when there is nothing to draw.
    virtual const Mesh* Geometry(const Viewpoint& viewpoint) = 0;
    // From the space of the geometry to the world.
    virtual Mat4 GeometryToWorld() const;
    // A texture that takes the place of the material's.
    virtual const Texture* OwnTexture() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace spinwright

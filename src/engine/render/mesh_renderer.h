#pragma once

#include "engine/render/drawable.h"

namespace spinwright {

// Draws a mesh at its object's place.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> shape = nullptr, std::shared_ptr<Material> surface = nullptr);

    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const;
    const Mesh* Geometry(const Viewpoint&) override { return mesh.get(); }
};

}  // namespace spinwright

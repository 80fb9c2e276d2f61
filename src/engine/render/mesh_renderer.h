#pragma once

#include "engine/render/drawable.h"

namespace spinwright {

// Draws a mesh at its object's place.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> shape = nullptr, std::shared_ptr<Material> surface = nullptr);

    // Takes the mesh's place while that is narrower than so many of the window's pixels.
    struct StandIn {
        float below_pixels;
        std::shared_ptr<Mesh> mesh;
    };

    std::shared_ptr<Mesh> mesh;
    // The coarsest first.
    std::vector<StandIn> stand_ins;

    Bounds WorldBounds() const;
    const Mesh* Geometry(const Viewpoint& viewpoint) override;
};

}  // namespace spinwright

#include "engine/render/mesh_renderer.h"

namespace spinwright {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> surface)
    : mesh(std::move(shape)) {
    material = std::move(surface);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(GeometryToWorld());
}

}  // namespace spinwright

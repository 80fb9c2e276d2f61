/*
 * Supplies a mesh to be drawn, swapping in a coarser one when its estimated width on screen falls
 * below that one's limit.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/screen.h"

namespace spinwright {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> surface)
    : mesh(std::move(shape)) {
    material = std::move(surface);
}

const Mesh* MeshRenderer::Geometry(const Viewpoint& viewpoint) {
    if (!mesh || stand_ins.empty()) return mesh.get();
    const Mat4 to_clip = viewpoint.view_projection * GeometryToWorld();
    const Bounds& bounds = mesh->LocalBounds();
    const float depth = (to_clip * Vec4(bounds.Center(), 1)).w;
    // Row 0 gives clip-space x per local unit, and x spans 2 across the viewport: a width of 2 at
    // 0.1 per unit over 1000 pixels makes 100. The floor on depth makes a mesh behind the eye
    // count as huge.
    const float clip_per_unit = glm::length(Vec3(glm::transpose(to_clip)[0])) / std::max(depth, 1e-3f);
    const float pixels = bounds.Size().x * clip_per_unit * Screen::Viewport().width / 2;
    for (const StandIn& stand_in : stand_ins) {
        if (pixels < stand_in.below_pixels) return stand_in.mesh.get();
    }
    return mesh.get();
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(GeometryToWorld());
}

}  // namespace spinwright

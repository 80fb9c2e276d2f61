#pragma once

#include "engine/render/mesh_renderer.h"

namespace spinwright {

// Coarser meshes of a turned part with these ring radii, for the arena and for list cells. At full detail
// a gyro has more triangles than it covers pixels there.
std::vector<MeshRenderer::StandIn> MakeStandIns(const std::vector<float>& radii, float ring_height);

}  // namespace spinwright

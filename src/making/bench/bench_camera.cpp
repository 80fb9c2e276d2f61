#include "making/bench/bench_camera.h"

#include "engine/render/camera.h"
#include "framework/shell/camera_manager.h"

namespace spinwright {

void BenchCamera::Fit() {
    auto& camera = Object().Require<Camera>();
    if (auto* adjust = Object().Get<CameraAdjust>()) adjust->Fit();
    // The view grows at both ends; lifting the camera by the growth at the bottom gives it all to the top.
    const auto half_height = [&](float degrees) {
        return std::abs(eye_.z) * std::tan(glm::radians(degrees) / 2);
    };
    const float rise = std::max(0.0f, half_height(camera.field_of_view) - half_height(field_of_view_));
    Object().SetPosition(eye_ + Vec3(0, rise, 0));
}

}  // namespace spinwright

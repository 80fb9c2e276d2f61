/*
 * Switches off the running cameras in the main camera's stack when enabled and remembers them, so
 * that disabling wakes just those and leaves alone any that were already off.
 */
#include "framework/widgets/scene_cover.h"

#include "framework/shell/camera_manager.h"

namespace spinwright {

void SceneCover::OnEnable() {
    for (const Ref<Camera>& camera : CameraManager::Instance().MainCamera().stack) {
        if (!camera || !camera->IsRunning()) continue;
        camera->SetEnabled(false);
        switched_off_.push_back(camera);
    }
}

void SceneCover::OnDisable() {
    for (const Ref<Camera>& camera : std::exchange(switched_off_, {})) {
        if (camera) camera->SetEnabled(true);
    }
}

}  // namespace spinwright

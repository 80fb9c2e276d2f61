/*
 * Keeps scene cameras in the base camera's stack and scales a camera's view to the screen's shape.
 * Adding and removing go through a per-run reference that the manager sets on its first frame;
 * before that, or once the base camera is gone, they log a warning and change nothing.
 * CameraAdjust works apart from the stack, on the camera of its own object.
 */
#include "framework/shell/camera_manager.h"

#include "engine/core/screen.h"

namespace spinwright {
namespace {

// Empty until the manager's first frame.
struct StackOwner {
    Ref<Camera> camera;
};

std::vector<Ref<Camera>>* StackList() {
    const Ref<Camera>& owner = PerRun<StackOwner>().camera;
    if (!owner) Log::Warning("stackList is null");
    return owner ? &owner->stack : nullptr;
}

}  // namespace

void CameraManager::OnFirstFrame() {
    PerRun<StackOwner>().camera = mainCamera;
}

void CameraManager::AddCameraToStackList(Camera& camera) {
    auto* stack = StackList();
    if (!stack) return;
    camera.render_type = Camera::RenderType::Overlay;
    stack->emplace(stack->begin(), camera);
}

void CameraManager::RemoveCameraToStackList(const Ref<Camera>& camera) {
    if (auto* stack = StackList()) std::erase(*stack, camera);
}

Camera* CameraManager::GetCameraByName(const std::string& name) const {
    for (const auto& camera : mainCamera->stack) {
        // A stacked camera may have been destroyed without being removed, so null entries are
        // passed over.
        if (camera && camera->Object().Name() == name) return camera.Get();
    }
    return nullptr;
}

Camera* CameraManager::ActiveCameraByName(const std::string& name, bool active) const {
    Camera* camera = GetCameraByName(name);
    if (camera) camera->Object().SetActive(active);
    return camera;
}

void CameraManager::SetSkyBox(SkyBoxType /*type*/) {
    if (!SkyMats.empty()) mainCamera->skybox = SkyMats.front();
}

float CameraAdjust::FactorForScreen() const {
    const Vec2 screen = Screen::Size(), reference(curScreenWidth, curScreenHeight);
    // Follows the shape both ways: at 1500 by 1334 the factor is 0.5, against 1 at the reference
    // 750 by 1334.
    if (cameraType == CameraType::Orthographic) return reference.x / reference.y * screen.y / screen.x;
    const bool taller = screen.y / screen.x > reference.y / reference.x;
    // A 1080 by 2340 screen scaled to width 750 is 1625 high, so the factor is 1625 / 1334, about
    // 1.22. A wider screen than the reference keeps 1.
    return taller ? RoundToInt(reference.x / screen.x * screen.y) / reference.y : 1;
}

void CameraAdjust::Fit() {
    const float factor = FactorForScreen();
    if (factor == factor_) return;
    auto& camera = Object().Require<Camera>();
    float& extent = cameraType == CameraType::Orthographic ? camera.orthographic_size : camera.field_of_view;
    // The extent already contains the old factor, so only the change is applied: 60 at factor 1
    // becomes 72 at 1.2, then 90 at 1.5. The exchange stores the new factor and yields the old
    // one.
    extent *= factor / std::exchange(factor_, factor);
}

}  // namespace spinwright

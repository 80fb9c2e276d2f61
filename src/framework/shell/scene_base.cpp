/*
 * Connects a scene's manager to the shared CameraManager, which must exist before the scene's
 * manager is created. StackCamera both stacks a camera and remembers it, so that OnDestroy can
 * undo exactly what this scene added.
 */
#include "framework/shell/scene_base.h"

namespace spinwright {

void SceneBase::OnCreate() {
    CameraManager::Instance().SetSkyBox(type);
    OnSceneCreate();
}

void SceneBase::StackCamera(Camera& camera) {
    CameraManager::Instance().AddCameraToStackList(camera);
    stacked_.emplace_back(camera);
}

void SceneBase::OnDestroy() {
    // The scene's own cleanup runs while its cameras are still stacked.
    OnSceneDestroy();
    for (const auto& camera : stacked_) CameraManager::RemoveCameraToStackList(camera);
}

Camera& AddSceneCamera(SceneObject& parent, std::string name, Vec3 position, Vec3 look_at,
                       float field_of_view) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetPosition(position);
    object.LookAt(look_at);
    auto& camera = object.Add<Camera>();
    camera.render_type = Camera::RenderType::Overlay;
    camera.field_of_view = field_of_view;
    object.Add<CameraAdjust>();
    return camera;
}

}  // namespace spinwright

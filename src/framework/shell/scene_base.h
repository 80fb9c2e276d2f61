#pragma once

#include "framework/shell/camera_manager.h"

namespace spinwright {

// Base of the one manager of each scene. It sets the sky before the scene's own creation step, and
// takes the cameras that the scene has stacked off again when the scene ends.
class SceneBase : public Component {
public:
    SkyBoxType type = SkyBoxType::Normal;

protected:
    virtual void OnSceneCreate() {}
    virtual void OnSceneDestroy() {}

    // For the first frame.
    void StackCamera(Camera& camera);

private:
    void OnCreate() final;
    void OnDestroy() final;

    std::vector<Ref<Camera>> stacked_;
};

// Adds a camera for a scene's manager to stack. It widens its view on a tall screen.
Camera& AddSceneCamera(SceneObject& parent, std::string name, Vec3 position, Vec3 look_at,
                       float field_of_view);

// Adds the persistent root. It has to be the first object of the first scene.
void AddPersistentRoot(SceneObject& scene);

}  // namespace spinwright

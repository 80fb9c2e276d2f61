#pragma once

#include "framework/shell/scene_base.h"

namespace spinwright {

inline constexpr const char* kSelectCamera = "SelectGyroCamera";
inline constexpr const char* kBenchCamera = "GenerateMainCamera";
inline constexpr const char* kCompleteCamera = "CompleteCamera";

// The making scene: it is quiet, so that the cuts can be heard, and opens on the selection screen.
class GenerateSceneManager : public SceneBase {
public:
    // They show the bench, the selection's preview and the finished gyro.
    Ref<Camera> mainCamera, maskCamera, completeCamera;

private:
    void OnSceneCreate() override;
    void OnFirstFrame() override;
    void OnSceneDestroy() override;
};

void BuildGenerateScene(SceneObject& scene);

}  // namespace spinwright

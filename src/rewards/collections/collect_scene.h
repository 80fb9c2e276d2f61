#pragma once

#include "framework/shell/scene_base.h"

namespace spinwright {

inline constexpr const char* kCollectCamera = "CollectSceneCamera";
// Where a gyro's tip goes under the preview point, to stand on the pedestal.
inline constexpr Vec3 kGyroAtPreview{0, -1.06f, -2.83f};

// The scene of the four collections. It opens on the gyros.
class CollectSceneManager : public SceneBase {
public:
    Ref<Camera> CollectSceneMainCamera;

private:
    void OnSceneCreate() override;
    void OnFirstFrame() override;
};

void BuildCollectScene(SceneObject& scene);

}  // namespace spinwright

#pragma once

#include "framework/shell/scene_base.h"

namespace spinwright {

inline constexpr const char* kCatalogueCamera = "IllustratedMainCamera";

// The scene of the design catalogue.
class illustratedSceneManager : public SceneBase {
public:
    Ref<Camera> mainCamera;

private:
    void OnFirstFrame() override;
};

void BuildIllustratedScene(SceneObject& scene);

}  // namespace spinwright

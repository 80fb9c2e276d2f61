#pragma once

#include "framework/shell/scene_base.h"

namespace spinwright {

class ShopSceneManager : public SceneBase {
public:
    Ref<Camera> mainCamera;

private:
    void OnSceneCreate() override;
    void OnFirstFrame() override;
};

// A stall of the night market. The offers cover its front, so its goods stand high in the picture.
void BuildShopScene(SceneObject& scene);

}  // namespace spinwright

#include "hub/register.h"

#include "engine/scene/scenes.h"
#include "framework/constants/names.h"
#include "framework/shell/scene_base.h"
#include "hub/shop/shop_scene.h"
#include "hub/shop/shop_view.h"

namespace spinwright {

void RegisterHub() {
    Scenes::Register(SceneNameDefine::LoginScene, AddPersistentRoot);

    Scenes::Register(SceneNameDefine::ShopScene, BuildShopScene);
    RegisterView(ResPath::SHOP_UI_RES, UIViewName::UI_SHOP_VIEW, BuildShopView);
}

}  // namespace spinwright

#include "hub/register.h"

#include "engine/scene/scenes.h"
#include "framework/constants/names.h"
#include "framework/shell/scene_base.h"
#include "hub/rank/rank_view.h"
#include "hub/rank/user_info_view.h"
#include "hub/season/season_award_view.h"
#include "hub/shop/shop_scene.h"
#include "hub/shop/shop_view.h"
#include "hub/signin/sign_in_view.h"

namespace spinwright {

void RegisterHub() {
    Scenes::Register(SceneNameDefine::LoginScene, AddPersistentRoot);

    Scenes::Register(SceneNameDefine::ShopScene, BuildShopScene);
    RegisterView(ResPath::SHOP_UI_RES, UIViewName::UI_SHOP_VIEW, BuildShopView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_SIGNIN_VIEW, BuildSignInView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_RANK_VIEW, BuildRankView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_USERINFO_VIEW, BuildUserInfoView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_SEASON_AWARD_VIEW, BuildSeasonAwardView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_GETSEASON_AWARD_VIEW_IOS, BuildVideoAwardView);
}

}  // namespace spinwright

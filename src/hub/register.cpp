/*
 * Ties scene names and view names to the functions that build them, so that other code can open
 * them by name alone. A view is registered under a resource path together with a name, and callers
 * have to use the same pair. The calls are grouped by scene, with the tutorial's own registrations
 * made in between.
 */
#include "hub/register.h"

#include "engine/scene/scenes.h"
#include "framework/constants/names.h"
#include "hub/entry/check_view.h"
#include "hub/entry/login_scene.h"
#include "hub/entry/notice_board_view.h"
#include "hub/entry/start_view.h"
#include "hub/entry/story_view.h"
#include "hub/main/back_up_view.h"
#include "hub/main/bottom_bar_view.h"
#include "hub/main/hub_scene.h"
#include "hub/main/main_view.h"
#include "hub/main/setting_view.h"
#include "hub/main/top_bar_view.h"
#include "hub/rank/rank_view.h"
#include "hub/rank/user_info_view.h"
#include "hub/season/season_award_view.h"
#include "hub/shop/shop_scene.h"
#include "hub/shop/shop_view.h"
#include "hub/signin/sign_in_view.h"
#include "hub/tutorial/register.h"

namespace spinwright {

void RegisterHub() {
    // Only the builder function is handed over here; it isn't called in this function.
    Scenes::Register(SceneNameDefine::LoginScene, BuildLoginScene);
    RegisterView(ResPath::LOGIN_UI_RES, UIViewName::UI_LOGIN_VIEW, BuildLoginView);
    RegisterView(ResPath::LOGIN_UI_RES, UIViewName::UI_START_VIEW, BuildStartView);
    RegisterView(ResPath::OTHER_UI_RES, UIViewName::UI_CHECK_VERSION_VIEW, BuildCheckView);
    RegisterView(ResPath::OTHER_UI_RES, UIViewName::UI_OFFLINE_VIEW, BuildOffLineView);

    Scenes::Register(SceneNameDefine::MainScene, BuildHubScene);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_STORY_VIEW, BuildStoryView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_NOTICE_BOARD_VIEW, BuildNoticeBoardView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_MAIN_VIEW, BuildMainView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_TOPBAR_VIEW, BuildTopBarView);
    // SeasonAwardView closes this bar and finds it again by this same path and name, so a change
    // to either must be made there as well.
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_BOTTOMBAR_VIEW, BuildBottomBarView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_SETTING_VIEW, BuildSettingView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_BACKUP_VIEW, BuildBackUpView);
    RegisterTutorial();

    Scenes::Register(SceneNameDefine::ShopScene, BuildShopScene);
    RegisterView(ResPath::SHOP_UI_RES, UIViewName::UI_SHOP_VIEW, BuildShopView);
    // From here on the views use the main scene's path again, although they follow the shop's.
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_SIGNIN_VIEW, BuildSignInView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_RANK_VIEW, BuildRankView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_USERINFO_VIEW, BuildUserInfoView);
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_SEASON_AWARD_VIEW, BuildSeasonAwardView);
    // The registered name and the builder's name differ in wording, so search for both when
    // tracing this screen.
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_GETSEASON_AWARD_VIEW_IOS, BuildVideoAwardView);
}

}  // namespace spinwright

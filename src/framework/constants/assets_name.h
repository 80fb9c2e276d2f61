/*
 * Gathers the text names under which code asks for screen templates, sprites, sounds and grade
 * models, so that call sites share one spelling. Each constant points to a literal fixed at
 * compile time and valid for the whole run, with nothing to initialise or free. The groups differ
 * in how complete their names are: views are relative to a folder, sound clips carry their whole
 * resource path, and music has a bare name, so a caller joins a folder to some names and not to
 * others. Compare them by content, for instance through std::string_view, since == on two const
 * char* compares addresses.
 */
#pragma once

// The names of packaged resources.
namespace spinwright::AssetsName {

// Screen templates, inside the folders of AssetsPath::ResPath.
namespace UIViewName {
// A folder constant has no trailing slash and a view name has no leading one, so joining them
// needs a "/" between: "Prefabs/UI" and "MainView" would otherwise run together as
// "Prefabs/UIMainView".
inline constexpr const char* UI_MAIN_VIEW = "MainView";
inline constexpr const char* UI_USERINFO_VIEW = "UserInfoView";
inline constexpr const char* UI_TOPBAR_VIEW = "TopBarView";
inline constexpr const char* UI_SIGNIN_VIEW = "SignInView";
inline constexpr const char* UI_SETTING_VIEW = "SettingView";
inline constexpr const char* UI_BOX_AWARD_VIEW = "BoxAwardView";
inline constexpr const char* UI_STORY_VIEW = "StoryView";
inline constexpr const char* UI_WAITLOADSCENE_VIEW = "WaitLoadSceneView";
inline constexpr const char* UI_RANK_VIEW = "RankView";
inline constexpr const char* UI_NOTICE_BOARD_VIEW = "NoticeBoardView";
// This name and the next bring a subfolder of their own. Joined to "Prefabs/UI" it gives
// "Prefabs/UI/SeasonAward/SeasonAwardView", so code that wants the bare view name has to cut at
// the last slash.
inline constexpr const char* UI_SEASON_AWARD_VIEW = "SeasonAward/SeasonAwardView";
inline constexpr const char* UI_GETSEASON_AWARD_VIEW_IOS = "SeasonAward/GetSeasonAwardView_iOS";
inline constexpr const char* UI_BOTTOMBAR_VIEW = "BottomBarView";
inline constexpr const char* UI_BEGINNER_VIEW = "BeginnerView";
inline constexpr const char* UI_ASYNLOADING_VIEW = "AsynLoadingView";
inline constexpr const char* UI_LOADING_VIEW = "LoadingView";
inline constexpr const char* UI_AWARD_DISPLAY_VIEW = "AwardDisplayView";
inline constexpr const char* UI_RECONNECTNETWORK_VIEW = "ReConnectNetworkView";
inline constexpr const char* UI_LOGIN_VIEW = "LoginView";
inline constexpr const char* UI_START_VIEW = "StartView";
inline constexpr const char* UI_BACKUP_VIEW = "BackUpView";
inline constexpr const char* UI_LANCHER_TIP_VIEW = "LancherTipView";
inline constexpr const char* UI_BATTLE_SELECT_GYRO_VIEW = "SelectGyroView";
inline constexpr const char* UI_READYPLAYVIEW_VIEW = "ReadyPlayView";
inline constexpr const char* UI_ACCOUNTING_VIEW = "AccountingView";
inline constexpr const char* UI_BATTLE_VIEW = "BattleView";
// The constant says FIXGYRO and the template UseGlueView. A search for one does not find the
// other, so look for both before renaming either.
inline constexpr const char* UI_BATTLE_FIXGYRO_VIEW = "UseGlueView";
inline constexpr const char* UI_PREVIEW_PLAYER_AND_ENEMY_VIEW = "PreviewPlayerAndEnemyView";
inline constexpr const char* UI_VFTIP_VIEW = "VFTipView";
inline constexpr const char* UI_APPEND_ATTRIBUTE_VIEW = "AppendAttributeView";
inline constexpr const char* UI_MATCHING_VIEW = "MatchingView";
inline constexpr const char* UI_MATCHING_RESULTS_VIEW = "MatchingResultsView";
inline constexpr const char* UI_SHOW_BATTLE_GYRO_VIEW = "ShowBattleGyroView";
inline constexpr const char* UI_GENERATE_GYRO_VIEW = "GenerateGyroView";
inline constexpr const char* UI_SELECT_SKIN_AND_DESIGN_VIEW = "SelectSkinAndDesignView";
inline constexpr const char* UI_COMPLETE_GYRO_VIEW = "CompleteGyroView";
inline constexpr const char* UI_COLLECT_GOODSBAR_VIEW = "GoodsBarView";
inline constexpr const char* UI_COLLECT_GYRO_VIEW = "GyroCollectView";
inline constexpr const char* UI_COLLECT_SKIN_VIEW = "SkinCollectView";
inline constexpr const char* UI_COLLECT_DESIGN_VIEW = "DesignCollectView";
// PROP in the constant stands beside Glue in the template, so the template name cannot be derived
// from the constant by changing case.
inline constexpr const char* UI_COLLECT_PROP_VIEW = "GlueCollectView";
inline constexpr const char* UI_RECYCLE_VIEW = "RecycleView";
inline constexpr const char* UI_SHOP_VIEW = "ShopView";
// The lower-case first letter is part of the name, as in the illustratedScene folders of
// AssetsPath. With a capital it would name a different file on a case-sensitive file system.
inline constexpr const char* UI_ILLUSTRATED_VIEW = "illustratedView";
inline constexpr const char* UI_CHECK_VERSION_VIEW = "CheckView";
inline constexpr const char* UI_OFFLINE_VIEW = "OffLineView";
inline constexpr const char* UI_GYROINFO_VIEW = "GyroInfoView";
inline constexpr const char* UI_DIALOG_INFO_VIEW = "DialogInfoView";
inline constexpr const char* UI_UTOAST_VIEW = "UToastView";
inline constexpr const char* UI_CUSTOM_DIALOG_VIEW = "DialogView";
inline constexpr const char* UI_START_NOVICE_GUIDE_TIP_VIEW = "StartNoviceGuideTipView";
inline constexpr const char* UI_NOVICE_GUIDE_VIEW = "NoviceGuideView";
}  // namespace UIViewName

namespace SpriteName {
// The grades run in the same order as the models in PrefabName, so "grade_c" goes with "lv1" and
// "grade_s" with "lv4".
inline constexpr const char* grade_c = "grade_c";
inline constexpr const char* grade_b = "grade_b";
inline constexpr const char* grade_a = "grade_a";
inline constexpr const char* grade_s = "grade_s";
inline constexpr const char* Diamonds = "Diamonds";
inline constexpr const char* Gold = "Gold";
}  // namespace SpriteName

// Clips by path; music by its name inside the music folder.
namespace AudioName {
// Clip paths already begin with the folder in AssetsPath::ResPath::AUDIO_CLIP_RES_PATH. Adding it
// again would give "Audio/Clip/Audio/Clip/after_deadFX".
inline constexpr const char* GYRO_DEAD_CLIP = "Audio/Clip/after_deadFX";
// The numbered variants have one digit in the constant and two in the path, so a path built from a
// number needs zero padding: variant 3 ends in "03".
inline constexpr const char* GYRO_COLLIDE_CLIP_1 = "Audio/Clip/collide_metal_random01";
inline constexpr const char* GYRO_COLLIDE_CLIP_2 = "Audio/Clip/collide_metal_random02";
inline constexpr const char* GYRO_COLLIDE_CLIP_3 = "Audio/Clip/collide_metal_random03";
inline constexpr const char* GYRO_COLLIDE_CLIP_4 = "Audio/Clip/collide_metal_random04";
inline constexpr const char* GYRO_COLLIDE_ADD_CLIP = "Audio/Clip/collide_other_add";
inline constexpr const char* CUT_METAL_CLIP_1 = "Audio/Clip/cut_metal01";
inline constexpr const char* CUT_METAL_CLIP_2 = "Audio/Clip/cut_metal02";
inline constexpr const char* CUT_METAL_CLIP_3 = "Audio/Clip/cut_metal03";
inline constexpr const char* CUT_ROCK_CLIP_1 = "Audio/Clip/cut_rock01";
inline constexpr const char* CUT_ROCK_CLIP_2 = "Audio/Clip/cut_rock02";
inline constexpr const char* CUT_ROCK_CLIP_3 = "Audio/Clip/cut_rock03";
inline constexpr const char* CUT_WOOD_CLIP_1 = "Audio/Clip/cut_wood01";
inline constexpr const char* CUT_WOOD_CLIP_2 = "Audio/Clip/cut_wood02";
inline constexpr const char* CUT_WOOD_CLIP_3 = "Audio/Clip/cut_wood03";
inline constexpr const char* GYRO_RUNING_CLIP = "Audio/Clip/runing";
inline constexpr const char* OPEN_BOX_CLIP = "Audio/Clip/openbox";
inline constexpr const char* BOX_AWARD_CLIP = "Audio/Clip/boxaward";
inline constexpr const char* INTO_MAKING_CLIP = "Audio/Clip/UI/into_making";
inline constexpr const char* UI_SCROLL_CLIP = "Audio/Clip/UI/scroll";
inline constexpr const char* UI_SELECT_CLIP = "Audio/Clip/UI/select_03";
inline constexpr const char* UI_SWITCH_CLIP = "Audio/Clip/UI/switch";
// Joined with a slash to AssetsPath::ResPath::BGM_RES_PATH, "battle" becomes "Audio/BGM/battle".
// These bare names do not work where a full clip path is expected.
inline constexpr const char* MAKING_BGM = "makingBgm02";
inline constexpr const char* BATTLESCENE_BGM = "battle";
inline constexpr const char* MAINSCENE_BGM = "MainSceneBGM";
}  // namespace AudioName

// The grade models, from C to S.
namespace PrefabName {
// The numbers start at 1, so a grade index counted from 0 needs 1 added: C at index 0 is "lv1",
// and S at index 3 is "lv4".
inline constexpr const char* skinModel_1 = "lv1";
inline constexpr const char* skinModel_2 = "lv2";
inline constexpr const char* skinModel_3 = "lv3";
inline constexpr const char* skinModel_4 = "lv4";
}  // namespace PrefabName

}  // namespace spinwright::AssetsName

#pragma once

#include <string>

// Fixed names that several features share.
namespace spinwright {

// Tags of scene objects.
namespace GameTags {
inline constexpr const char* GAME_ROOT = "GameRoot";
inline constexpr const char* GAME_CONTROLLER = "GameController";
inline constexpr const char* GYRO_COM = "gyro_com";
inline constexpr const char* MARK_CAMERA = "MarkCamera";
inline constexpr const char* CAMERA = "Camera";
inline constexpr const char* MAP = "map";
inline constexpr const char* UI_ITEM = "UIItem";
inline constexpr const char* Treasure_Box = "TreasureBox";
inline constexpr const char* PLACE = "place";
inline constexpr const char* WALL = "Wall";
inline constexpr const char* GyroStand = "GyroStand";
inline constexpr const char* CLICKABLE = "ClickAble";
}  // namespace GameTags

// Record keys of the game server.
namespace ServerKey {
inline constexpr const char* UserInfo = "UserInfo";
inline constexpr const char* GyroMain = "GyroMain";
inline constexpr const char* GyroVice_1 = "GyroVice_1";
inline constexpr const char* GyroVice_2 = "GyroVice_2";
inline constexpr const char* UserBattleRecordInfo = "UserBattleRecordInfo";
// The key of this month's best score, by the device's calendar.
std::string CurrentMaxScore();
}  // namespace ServerKey

namespace SceneNameDefine {
inline constexpr const char* LoginScene = "00.LoginScene";
inline constexpr const char* MainScene = "01.MainScene";
inline constexpr const char* GenerateScene = "02.GenerateScene";
inline constexpr const char* BattleScene = "03.BattleScene";
inline constexpr const char* ShopScene = "04.ShopScene";
inline constexpr const char* CollectScene = "05.CollectScene";
inline constexpr const char* illustratedScene = "06.illustratedScene";
}  // namespace SceneNameDefine

// Preference keys.
namespace AllPrefs {
inline constexpr const char* GameFrameRate = "GameQuality";
inline constexpr const char* CheckVersion = "CheckVersion";
inline constexpr const char* ShowUserDeal = "ShowUserDeal";
inline constexpr const char* FirstLogin = "FirstLogin";
inline constexpr const char* ShowStoryView = "ShowStoryView";
inline constexpr const char* AutoShowNoticeBoardView = "AutoShowNoticeBoardView";
inline constexpr const char* MusicValue = "MusicValue";
inline constexpr const char* EffectValue = "EffectValue";
inline constexpr const char* CuttingShake = "CuttingShake";
inline constexpr const char* PreDesign = "PreDesign";
}  // namespace AllPrefs

}  // namespace spinwright

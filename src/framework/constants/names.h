#pragma once

#include <array>
#include <string>
#include <string_view>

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

// Record keys of the game server. Every key that the game names of a player is typed here once, and
// kPlayerKeys says of each whether the game uploads it for its own player: the outbox keeps exactly those
// (data/client/kept_keys.h), and the stores, the requests and the outbox all take their names from here,
// so that a key cannot be uploaded under one name and kept under another.
namespace ServerKey {
// The registration marker.
inline constexpr const char* Data = "Data";
inline constexpr const char* UserInfo = "UserInfo";
// The ids of the owned gyros, and with "_" and an id one gyro.
inline constexpr const char* UserGyroInfo = "UserGyroInfo";
inline constexpr const char* UserGyroDesignInfo = "UserGyroDesignInfo";
inline constexpr const char* UserGyroSkinInfo = "UserGyroSkinInfo";
inline constexpr const char* UserGlueInfo = "UserGlueInfo";
inline constexpr const char* UserTreasureBoxInfo = "UserTreasureBoxInfo";
inline constexpr const char* UserBattleRecordInfo = "UserBattleRecordInfo";
inline constexpr const char* UserDefineInfo = "UserDefineInfo";
inline constexpr const char* UserShopInfo = "UserShopInfo";
inline constexpr const char* GyroMain = "GyroMain";
inline constexpr const char* GyroVice_1 = "GyroVice_1";
inline constexpr const char* GyroVice_2 = "GyroVice_2";
// With "_" and a month, "yyyyMM", the best score of that month.
inline constexpr const char* MaxScore = "CurrentMaxScore";

// The line-up stands' keys, the main stand's first.
inline constexpr std::array<const char*, 3> Stands = {GyroMain, GyroVice_1, GyroVice_2};

// What follows a key's name: nothing, or "_" and a gyro's id or a month.
enum class Suffix { None, GyroId, Month };

struct PlayerKey {
    const char* name;
    Suffix suffix;
    // Whether the game uploads it for its own player, and so whether the outbox keeps it.
    bool is_uploaded;
    // Whether other players write it too: an opponent's settlement adds a battle record and may raise the
    // monthly best.
    bool is_shared = false;
};

inline constexpr PlayerKey kPlayerKeys[] = {
    {Data, Suffix::None, true},
    {UserInfo, Suffix::None, true},
    {UserGyroInfo, Suffix::None, true},
    {UserGyroInfo, Suffix::GyroId, true},
    {UserGyroDesignInfo, Suffix::None, true},
    {UserGyroSkinInfo, Suffix::None, true},
    {UserGlueInfo, Suffix::None, true},
    {UserTreasureBoxInfo, Suffix::None, true},
    {UserBattleRecordInfo, Suffix::None, true, true},
    {UserDefineInfo, Suffix::None, true},
    // The shop's offers stay on the device: nothing makes the component of this key.
    {UserShopInfo, Suffix::None, false},
    {GyroMain, Suffix::None, true},
    {GyroVice_1, Suffix::None, true},
    {GyroVice_2, Suffix::None, true},
    {MaxScore, Suffix::Month, true, true},
};

// One gyro's key.
std::string GyroOf(int id);
// The key of a month's best score, "yyyyMM".
std::string MaxScoreOf(std::string_view month);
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

/*
 * Separates two kinds of location. Packaged resources have fixed relative paths, known at compile
 * time and held as constants. Locations in the player's data folder depend on the device, so
 * functions assemble them at run time and return strings that the caller owns. GetDataPath serves
 * both kinds, turning a relative path into a full one according to the path type.
 */
#pragma once

#include <string>

#include "framework/constants/all_enum.h"

namespace spinwright::AssetsPath {

// Folders of packaged resources.
namespace ResPath {
// None of these folders ends in a slash, so the caller adds one before a resource name. The scene
// folders below repeat this prefix, so moving the UI root means changing each of them.
inline constexpr const char* UI_RES = "Prefabs/UI";
inline constexpr const char* OTHER_UI_RES = "Prefabs/UI/Other";
inline constexpr const char* COMMON_UI_RES = "Prefabs/UI/Common";
inline constexpr const char* LOGIN_UI_RES = "Prefabs/UI/LoginScene";
inline constexpr const char* MAINSCENE_UI_RES = "Prefabs/UI/MainScene";
inline constexpr const char* GENERATE_UI_RES = "Prefabs/UI/GenerateScene";
inline constexpr const char* BATTLE_UI_RES = "Prefabs/UI/BattleScene";
inline constexpr const char* COLLECT_UI_RES = "Prefabs/UI/CollectScene";
inline constexpr const char* SHOP_UI_RES = "Prefabs/UI/ShopScene";
inline constexpr const char* ILLUSTRATED_UI_RES = "Prefabs/UI/illustratedScene";
inline constexpr const char* GUIDE_UI_RES = "Prefabs/UI/Guide";
inline constexpr const char* GYRO_COM_RES = "Prefabs/Gyro/Com";
inline constexpr const char* GYRO_SKIN_DEFAULT_MAT_RES = "Materials/ComDefaultMat";
inline constexpr const char* GYRO_SKIN_MAT_RES = "Materials/SkinMat";
// The JSON entries name one resource each, not a folder, and carry no file extension. A caller
// that opens them as plain files has to add it.
inline constexpr const char* GYRO_SKIN_DATA_JSON = "Data/StaticData/GyroSkinBaseData";
inline constexpr const char* DESIGN_PATH = "Sprite/Design";
inline constexpr const char* CUT_PATH = "Prefabs/Cuts";
inline constexpr const char* EFFECT_RES = "Prefabs/Effect";
inline constexpr const char* GYRO_CUT_DATA_JSON = "Data/StaticData/CutBaseData";
inline constexpr const char* GLUE_DATA_JSON = "Data/StaticData/GlueBaseData";
inline constexpr const char* TASK_DATA_JSON = "Data/StaticData/TaskData";
inline constexpr const char* ENEMY_GYRO_DATA_JSON = "Data/StaticData/EnemyGyroBaseData";
inline constexpr const char* GYRO_DESGIN_DATA_JSON = "Data/StaticData/GyroDesignBaseData";
inline constexpr const char* TREASURE_BOX_DATA_JSON = "Data/StaticData/TreasureBoxBaseData";
inline constexpr const char* RANK_DATA_JSON = "Data/StaticData/RankBaseData";
// This is the prefix that the clip constants in AssetsName::AudioName already contain, whereas the
// music names there lack the folder in BGM_RES_PATH.
inline constexpr const char* AUDIO_CLIP_RES_PATH = "Audio/Clip";
inline constexpr const char* BGM_RES_PATH = "Audio/BGM";
inline constexpr const char* SPRITE_BATTLE_SCENE = "Sprite/BattleScene";
inline constexpr const char* SPRITE_COMMON = "Sprite/Common";
inline constexpr const char* GRADE_OUTLINE_PATH = "Sprite/illustratedScene";
inline constexpr const char* RANK_ATLAS_PATH = "Sprite/Rank/RankAtlas";
inline constexpr const char* PROP_GRID_BG_PATH = "Sprite/Grid/Prop";
inline constexpr const char* SHOP_GRID_BG_PATH = "Sprite/Grid/Shop";
inline constexpr const char* GYRO_SKIN_ICON_RES = "Textures/GyroSkin";
inline constexpr const char* GYRO_SKIN_MODEL_RES = "Prefabs/Scene/CollectScene/GyroSkinModel";
}  // namespace ResPath

// Folders and files under the player's data folder.
namespace PersPath {
std::string GYRO_INFO_PERSISTENT_DIR();
// Unlike the other paths here this one ends in a file name with an extension, inside a
// DebugMessage folder.
std::string DEBUG_INFOMASION();
std::string BACK_UP_DATA();
// The four user data paths below lie inside this folder, so deleting it recursively removes them
// too. The backup folder is its sibling and is not affected.
std::string GAME_DATA();
std::string USER_DATA_BYTES_PERS();
std::string USER_GYRO_DATA_BYTES_PERS();
std::string USER_TREASUREBOX_DATA_BYTES_PERS();
std::string USER_USER_SHOP_DATA_BYTES_PERS();
}  // namespace PersPath

namespace PathTool {
// Only the resources folder is followed by a separator; for the others the path brings its own.
std::string GetDataPath(const std::string& path, AllEnum::PathType type);
}  // namespace PathTool

}  // namespace spinwright::AssetsPath

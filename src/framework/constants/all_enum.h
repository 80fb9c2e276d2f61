#pragma once

#include "framework/constants/named_enum.h"

// The enumerations that records, screens and rules share. Their integer values are stored and sent.
namespace spinwright::AllEnum {

SPINWRIGHT_NAMED_ENUM(WinnerType, Null, Player, Enemy)
SPINWRIGHT_NAMED_ENUM(LanuageType, Chinese, English)
SPINWRIGHT_NAMED_ENUM(AwardState, Can, Cannot, IsGet)
SPINWRIGHT_NAMED_ENUM(GyroType, Null, Player, Enemy)

// The parts counted from 0; the two enumerations after it count them from 1.
SPINWRIGHT_NAMED_ENUM(GyroComType, Up, Center, Down)
SPINWRIGHT_NAMED_ENUM(MatType, wood, stone, metal, gem)
SPINWRIGHT_NAMED_ENUM(CuttingMatAudioType, FirstLevel, SecondLevel, ThirdLevel)
SPINWRIGHT_NAMED_ENUM(GyroDesignType, Null, Up, Center, Down)
SPINWRIGHT_NAMED_ENUM(GyroSkinType, Null, Up, Center, Down)

// S is the rarest.
SPINWRIGHT_NAMED_ENUM(RarityType, Null, Grade_C, Grade_B, Grade_A, Grade_S)
SPINWRIGHT_NAMED_ENUM(PropType, Null, Skin, Design, Glue, Gold)
SPINWRIGHT_NAMED_ENUM(GiftType, Null, Skin, Design, Gold, Tool)

// A box has the number of the rarity that was rolled for it.
SPINWRIGHT_NAMED_ENUM(TreasureBoxType, Null, Common, Rare, Epic, Legend)

// A line-up stand; the names are the stands' server keys.
SPINWRIGHT_NAMED_ENUM(BattleGyroType, Null, GyroMain, GyroVice_1, GyroVice_2)
SPINWRIGHT_NAMED_ENUM(BattleState, Null, StartBattle, PauseBattle, Battling, EndBattle)
SPINWRIGHT_NAMED_ENUM(GameStates, Normal, GenerageGyro, Battle)
SPINWRIGHT_NAMED_ENUM(PathType, Resources, PersistentData, StreamingAssets)
SPINWRIGHT_NAMED_ENUM(SerializaedType, Binary, Json)
SPINWRIGHT_NAMED_ENUM(BeginnerMessage, MianSceneTip, BattleSceneTip, GenerateSceneTip)
SPINWRIGHT_NAMED_ENUM(UIContainerType, UICT_Top, UICT_Left, UICT_Center, UICT_Right, UICT_Botoom)
SPINWRIGHT_NAMED_ENUM(LoadingViewType, LVT_H, LVT_V, LVT_Splahk)
SPINWRIGHT_NAMED_ENUM(CutSmoothSpeed, Slow, Quick)
SPINWRIGHT_NAMED_ENUM(StackCameraType, Base, Overlay)
SPINWRIGHT_NAMED_ENUM(QualitySetting, Medium, High)

// The ladder is one against one, the brawl three against three.
SPINWRIGHT_NAMED_ENUM(BattleType, Null, SingleBattle, MultiplayerBattle)
SPINWRIGHT_NAMED_ENUM(BattleAttribute, Attack, Defence, Quality, Balance, Speed, Refinement)
SPINWRIGHT_NAMED_ENUM(LancherGyro, First, Second, Third)

// The value is the sorting order of a view's canvas.
enum class UILayerType {
    UI_DefaultLayer = 0,
    UI_Background = 10,
    UI_Normal = 20,
    UI_OverView = 30,
    UI_GuideView = 40,
    UI_ToastView = 50,
};

}  // namespace spinwright::AllEnum

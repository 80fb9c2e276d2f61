#pragma once

#include "framework/constants/named_enum.h"

namespace spinwright {

// The steps of the tutorial. The overlay's template decides their order.
SPINWRIGHT_NAMED_ENUM(GuideStepName, StartGenerateGyro, SelectSkin_1, SelectDesign_1, Tip_Expend_SkinOrDesign,
                      Tip_Switch_SkinOrDesign, ClickBtnToGenerateGyro, TipMoveCut, TipCutUIInfo,
                      TipHideDesign, TipHideShakc, TipNextCom, TipStartGenerateGyroSelf, TipComplete,
                      TipAttribute, TipDurability, ModifyGyroName, TipCompleteRadar, CompleteView_ToMainScene,
                      IntoBattle, Battle_ClickStand, Battle_SelectGyro, Battle_OkBtn, Battle_StartGame,
                      Accounting_GetBox, Accounting_GetCoin, Accounting_Durability,
                      Accounting_ReturnMainScene, MainScene_SelectBox, OpenBoxTip_1, OpenBoxTip_2,
                      CloseAwardUI, MatchResult_UserInfo, MatchResult_EnemyInfo, MatchResult_StartGame)

namespace GuideConst {
// True while the tutorial runs.
inline bool IsGuide = false;
}  // namespace GuideConst

// What a screen has to do with the tutorial. Outside the tutorial none of these does anything.
namespace Guide {

// Tells the overlay that the player has done that step's action.
void ReportStep(GuideStepName step);
void ShowOverlay();
// During the tutorial, says that the feature is closed and returns true.
bool RefuseFeature();

}  // namespace Guide
}  // namespace spinwright

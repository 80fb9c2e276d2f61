/*
 * Ties the names under which the battle's scene, aiming arrow and screens are requested to the
 * functions that build them. Nothing is built here: the builders are only handed over, so this has
 * to run before the first request for one of these names.
 */
#include "battle/register.h"

#include "battle/arena/arena.h"
#include "battle/battle_scene.h"
#include "battle/launch/lancher_gyro_state.h"
#include "battle/launch/launch_views.h"
#include "battle/lineup/select_gyro_view.h"
#include "battle/lineup/show_battle_gyro_view.h"
#include "battle/matchmaking/matching_results_view.h"
#include "battle/matchmaking/matching_view.h"
#include "battle/matchmaking/preview.h"
#include "battle/matchmaking/ready_play_view.h"
#include "engine/scene/scenes.h"
#include "framework/constants/names.h"

namespace spinwright {

void RegisterBattle() {
    Scenes::Register(SceneNameDefine::BattleScene, BuildBattleScene);
    RegisterTemplate(kArrowTemplatePath, BuildAimArrow);
    // A screen is found by its resource path together with its name. FightState::StateEnd, for
    // example, opens this one and the next with the same pair, so a change here has to be made
    // there too.
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_READYPLAYVIEW_VIEW, BuildReadyPlayView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_SHOW_BATTLE_GYRO_VIEW, BuildShowBattleGyroView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_SELECT_GYRO_VIEW, BuildSelectGyroView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_MATCHING_VIEW, BuildMatchingView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_MATCHING_RESULTS_VIEW, BuildMatchingResultsView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_PREVIEW_PLAYER_AND_ENEMY_VIEW,
                 BuildPreviewPlayerAndEnemyView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_LANCHER_TIP_VIEW, BuildLancherTipView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_APPEND_ATTRIBUTE_VIEW, BuildAppendAttributeView);
}

}  // namespace spinwright

/*
 * Launches one gyro for each side, gives both their launch buffs and ends the battle at the first
 * death. The launch and the verdict come from FightState.
 */
#include "battle/simulation/single_battle_state.h"

#include "battle/battle_control.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_temp_info.h"
#include "engine/audio/audio.h"
#include "making/gyro/gyro_controller.h"

namespace spinwright {

SingleBattleState::SingleBattleState()
    : FightState(BattleModelType::SingleBattle,
                 {.topple = {.tilt = 60, .late_tilt = 12, .fallen_at = 2, .spin = 500, .late_spin = 600},
                  .logs_losses = true}) {}

void SingleBattleState::StateStart() {
    Log::Info("Enter SingleBattleState");
    FightState::StateStart();
}

void SingleBattleState::StartGame() {
    Log::Info("1vs1 开始");
    PlayerGo = CreateUserGyro(LocalProfile().GyroMain);
    EnemyGo = CreateEnemyGyro(GameData::MatchPlayerInfo->GyroMain);
    // A null means that the launch has already ended this state, so nothing more may be set up.
    if (!PlayerGo || !EnemyGo) return;
    PlayerGo->Require<GyroController>().Buff = mBattleInfo->LancherBuff;
    EnemyGo->Require<GyroController>().Buff = mBattleInfo->LancherDefualtBuff;
}

void SingleBattleState::PlayDieAction(SceneObject& gyro) {
    // Decide takes the game out of the Battle state, so a second death or a repeated report stops
    // here.
    if (!IsFighting()) return;
    Decide(gyro);
    PlayDeathEffect(gyro);
    for (const auto& fighter : {PlayerGo, EnemyGo}) fighter->Require<AudioSource>().Stop();
    // The close-up goes to the survivor, whichever side it is on.
    BattleControl::Instance().PlayCloseUpView(&gyro == PlayerGo.Get() ? *EnemyGo : *PlayerGo, 1);
}

}  // namespace spinwright

/*
 * Sends in the brawl's gyros pair by pair and counts the deaths of each side. FightState does the
 * launching and simulating and calls PlayDieAction for a death; the third on one side decides the
 * battle and turns the camera to a survivor.
 */
#include "battle/simulation/multiplayer_battle_state.h"

#include "battle/battle_control.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_temp_info.h"
#include "making/gyro/gyro_info.h"

namespace spinwright {

MultiplayerBattleState::MultiplayerBattleState()
    : FightState(BattleModelType::MultiplayerBattle,
                 {.topple = {.tilt = 150, .late_tilt = 200, .fallen_at = 0, .spin = 400, .late_spin = 600}}) {
}

void MultiplayerBattleState::StateStart() {
    Log::Info("Enter SingleBattleBattleState");
    FightState::StateStart();
}

void MultiplayerBattleState::StartGame() {
    Log::Info("1vs1 开始");
    // The pairs enter 0.2, 1.2 and 2.2 seconds after the start, and those still waiting are
    // dropped if the state ends.
    for (int slot = 0; slot < kGyrosPerSide; ++slot) After(0.2f + slot, [this, slot] { EnterPair(slot); });
}

void MultiplayerBattleState::EnterPair(int slot) {
    const UserInfo& player = LocalProfile();
    const UserTempInfo& enemy = *GameData::MatchPlayerInfo;
    PlayerList.living.emplace_back(
        CreateUserGyro(std::array{player.GyroMain, player.GyroVice_1, player.GyroVice_2}[slot]));
    EnemyList.living.emplace_back(
        CreateEnemyGyro(std::array{enemy.GyroMain, enemy.GyroVice_1, enemy.GyroVice_2}[slot]));
}

void MultiplayerBattleState::PlayDieAction(SceneObject& gyro) {
    const GyroInfo& info = gyro.Require<GyroInfo>();
    // The same gyro can be reported more than once, and a repeat must not raise the count.
    if (info.isDeath) return;
    const bool is_players = info.GyroType == AllEnum::GyroType::Player;
    Side& side = is_players ? PlayerList : EnemyList;
    std::erase(side.living, Ref(gyro));
    PlayDeathEffect(gyro);
    // Without its collider, the melting gyro no longer stands in the way of the others.
    gyro.Require<CapsuleCollider>().SetEnabled(false);
    // A death after the verdict still gets its effect and is counted, but decides nothing.
    if (++side.DeathCount < kGyrosPerSide || !IsFighting()) return;

    Decide(gyro);
    const auto& winners = (is_players ? EnemyList : PlayerList).living;
    const auto survivor =
        std::ranges::find_if(winners, [](const Ref<SceneObject>& gyro) { return bool(gyro); });
    // The winners' list can be without a live gyro, and then the camera stays where it is.
    if (survivor != winners.end()) BattleControl::Instance().PlayCloseUpView(**survivor, 0);
}

}  // namespace spinwright

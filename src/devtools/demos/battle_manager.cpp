/*
 * Runs a duel between the player's gyro and a random enemy on top of ArenaSimulation. StartGame
 * fetches the pair, CreateGyro enters each one, and repeated calls to CallGyroCollision and
 * PlayPreDieAction move the battle on. The simulation reports a death through on_death, which
 * leads to PlayDieAction and, after a delay, to GameOver. ExitBattle ends things at any point and
 * loads the battle scene.
 */
#include "devtools/demos/battle_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "framework/core/event_center.h"
#include "framework/core/temp_message.h"
#include "framework/shell/game_root.h"
#include "framework/shell/k_scene_manager.h"
#include "framework/views/screen.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_effect.h"
#include "making/gyro/gyro_info.h"

namespace spinwright {
namespace {

// No finite speed exceeds infinity, so gyroMaxVelocity sets no cap here.
constexpr SimulationRules kRules{
    .centripetal_force_magnitude = 1.1f,
    .gyroMaxVelocity = std::numeric_limits<float>::infinity(),
    .topple = {.tilt = 120, .late_tilt = 300, .fallen_at = 0, .spin = 700, .late_spin = 1200},
    .rough_contacts = true};

}  // namespace

BattleManager::BattleManager() : simulation_(kRules) {
    // Capturing this is sound because the simulation is a member and goes when the manager goes.
    simulation_.on_death = [this](SceneObject& gyro) { PlayDieAction(gyro); };
}

void BattleManager::StartGame() {
    // PlayDieAction writes through this pointer, so it must exist before any gyro can die.
    battleInfo = std::make_shared<Result>();
    const Ref<SceneObject> root = World::Get().Find("Root");
    root->Child("Battle").SetActive(true);
    root->Child("ReadyForBattle").SetActive(false);
    Log::Info("陀螺 开始 战斗");

    PlayerGo = GenerateManager::Instance().GetDisplayGyro(CurrentGyroID);
    PlayerGo->Require<AudioSource>().SetEnabled(true);
    // The names matter: PlayDieAction tells winner from loser by them.
    PlayerGo->SetName("PlayerGyro");
    // With the upper bound left out, as ModifyGyro's indexing also needs, the id is 1, 2 or 3.
    EnemyGo = GenerateManager::Instance().GetEnemyByID(Random::Range(1, 4));
    EnemyGo->SetName("EnemyGyro");
    for (const auto& gyro : {PlayerGo, EnemyGo}) gyro->Child("tuowei").SetActive(true);
    // Set last, when both gyros exist, since BattleStepper starts calling the steps on this state.
    GameRoot::Instance().SetGameState(AllEnum::GameStates::Battle);
}

void BattleManager::CreateGyro(SceneObject& gyro) {
    const Vec3 aim{Random::Range(-2.5f, 2.5f), 0, Random::Range(-2.5f, 2.5f)};
    auto& controller = gyro.Require<GyroController>();
    controller.SetEnabled(true);
    simulation_.Join(gyro);
    // One position goes to the object and to both controller fields, so the three agree from the
    // start.
    gyro.SetPosition(controller.BornPosirion = controller.CurPosirion =
                         simulation_.GetBornPosition(gyro, aim));
}

void BattleManager::CallGyroCollision() {
    simulation_.CallGyroCollision(GameTime::Delta());
}

void BattleManager::PlayPreDieAction() {
    simulation_.PlayPreDieAction(GameTime::Delta());
    // Follows the step above, so it judges this frame's state and not the last one's.
    simulation_.ReportFallen();
}

void BattleManager::PlayDieAction(SceneObject& gyro) {
    gyro.Require<GyroInfo>().isDeath = true;
    // Stops BattleStepper from stepping the battle during the wait for GameOver.
    GameRoot::Instance().SetGameState(AllEnum::GameStates::Normal);
    // Nothing winds this battle's clock.
    *battleInfo = {{"loser", gyro.Name()}, {"gameTime", 0.0f}};
    // The map is filled before it is handed over. gameTime is held as a float, so a reader must
    // any_cast to float, not double.
    TempMessage::Set(TempMsgKey::BATTLE_INFO, battleInfo);
    Log::Info("{}最后死亡表现", gyro.Name());

    UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_VFTIP_VIEW);
    UIManager::Instance().Close(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_VIEW);
    const std::string verdict = gyro.Name() == "PlayerGyro"  ? "玩家输了!"
                                : gyro.Name() == "EnemyGyro" ? "玩家胜利!"
                                                             : "";
    // A listener that refuses the text throws. Without the catch the exception would skip the
    // death effect and the GameOver call, and the gyros would not be put away.
    try {
        EventCenter::Broadcast(EventCode::GAME_OVER_EVENT, verdict);
    } catch (const std::logic_error& refusal) {
        Log::Error("{}", refusal.what());
    }
    gyro.Require<GyroEffect>().PlayDeathEffect();
    // The wait leaves the death effect time to show before the gyros are recycled.
    CallAfter(3.5f, [this] { GameOver(); });
}

void BattleManager::GameOver() {
    PutGyrosAway();
    UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_ACCOUNTING_VIEW);
}

void BattleManager::ExitBattle() {
    GameRoot::Instance().SetGameState(AllEnum::GameStates::Normal);
    PutGyrosAway();
    // After a death GameOver may still be pending; left alone, it would recycle the gyros again
    // and open the accounting view after the exit.
    CancelCalls();
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::BattleScene);
}

void BattleManager::PutGyrosAway() {
    Log::Info("游戏结束");
    for (const auto& gyro : {PlayerGo, EnemyGo}) GenerateManager::Instance().RecycleGyro(gyro.Get());
    // Emptied together with the recycling, so that no later step works on gyros already given
    // back.
    simulation_.Clear();
}

}  // namespace spinwright

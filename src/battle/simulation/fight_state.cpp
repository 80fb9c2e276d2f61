/*
 * Carries a battle from the camera's approach to the return to the menu. Once the camera has
 * arrived, the derived state's StartGame launches gyros, and each joins the simulation when it
 * lands. The fixed update then handles collisions, the update the toppling and the clock, and the
 * late update the deaths. Deaths reach the derived state through PlayDieAction, which calls Decide
 * when a side has lost. Timers and the listener last only as long as the state is current, and
 * Release ends both.
 */
#include "battle/simulation/fight_state.h"

#include "battle/arena/arena.h"
#include "battle/battle_control.h"
#include "data/stores/user_data_root.h"
#include "engine/core/game_time.h"
#include "framework/core/event_center.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/game_root.h"
#include "framework/views/screen.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_effect.h"
#include "making/gyro/gyro_info.h"

namespace spinwright {
namespace {

using AllEnum::GameStates;
using AllEnum::GyroType;

constexpr float kFlightSeconds = 0.5f;
// The opponent lands within this distance of the centre, on x and on z.
constexpr float kEnemySpread = 4;

SimulationRules Centered(SimulationRules rules, Vec3 center) {
    rules.center = center;
    return rules;
}

bool FliesFromTheLeft(const BattleTempInfo& battle) {
    return battle.Direction.x > 0.1f;
}

void GameOver() {
    Log::Info("游戏结束");
    GameRoot::Instance().SetGameState(GameStates::Normal);
}

}  // namespace

// centerPos is declared before simulation_ and so is ready when the rules are centred on it. The
// arena must already be in place, since its child "Center" is read here.
FightState::FightState(const char* name, SimulationRules rules)
    : IBattleState(name),
      centerPos(BattleControl::Instance().mPlace->Child("Center").Position()),
      simulation_(Centered(rules, centerPos)) {
    simulation_.on_death = [this](SceneObject& gyro) { PlayDieAction(gyro); };
    simulation_.on_impact = [] { BattleControl::Instance().ShakeCamera(0.5f); };
}

// The scene can end under a state that was never switched away from.
FightState::~FightState() {
    Release();
}

// Can run twice, from StateEnd and from the destructor; the exchanges leave nothing for the second
// run to do. Stopping the timers matters because their actions may use this state.
void FightState::Release() {
    for (const TaskHandle& timer : std::exchange(timers_, {})) timer.Stop();
    if (std::exchange(is_current_, false))
        EventCenter::RemoveListener(EventCode::OUT_BATTLE_PLACE, this, &FightState::FallOut);
}

bool FightState::IsFighting() {
    return GameRoot::Instance().GameState() == GameStates::Battle;
}

void FightState::StateStart() {
    is_current_ = true;
    EventCenter::AddListener(EventCode::OUT_BATTLE_PLACE, this, &FightState::FallOut);
    BattleControl::Instance().MoveCameraToBattle(1, [this] {
        // A missing gyro ends the state from inside StartGame.
        const auto alive = BattleControl::Instance().CurrentState();
        StartGame();
        // If a launch failed, StateEnd has already cleared is_current_, and the battle screen must
        // not open over the menu.
        if (is_current_) UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_VIEW);
    });
}

void FightState::StateFixedUpdate() {
    if (IsFighting()) simulation_.CallGyroCollision(GameTime::Delta());
}

void FightState::StateUpdate() {
    if (!IsFighting()) return;
    simulation_.PlayPreDieAction(GameTime::Delta());
    // The remainder is carried over: 0.98 + 0.03 = 1.01 counts one second and leaves 0.01. A frame
    // counts one second at most, and what is left of a longer one is counted in the frames that
    // follow.
    gameTime += GameTime::Delta();
    if (gameTime < 1) return;
    ++totalTime;
    --gameTime;
}

void FightState::StateLateUpdate() {
    // Runs after StateUpdate, so a gyro that finished falling in this frame is reported in the
    // same frame.
    if (IsFighting()) simulation_.ReportFallen();
}

void FightState::StateEnd() {
    GameOver();
    // Comes before the gyros are destroyed, so that no delayed death action reaches one of them
    // afterwards.
    Release();
    for (const auto& gyro : launched_) {
        if (!gyro) continue;
        // A gyro may still be flying in. Its animation has to go first, or its completion would
        // mark the landing and join a gyro that is gone.
        Animate::KillAllOf(*gyro);
        gyro->Destroy();
    }
    simulation_.Clear();
    UIManager::Instance().Close(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_VIEW);
    BattleControl::Instance().MoveCameraToOrgin(0, [] {
        UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_READYPLAYVIEW_VIEW);
        UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_SHOW_BATTLE_GYRO_VIEW);
    });
}

void FightState::After(float seconds, std::function<void()> action) {
    // The handle is kept so that Release can stop a timer that is still waiting.
    timers_.push_back(WaitTimeManager::WaitTime(seconds, [action = std::move(action)] {
        // The action may end the state.
        const auto alive = BattleControl::Instance().CurrentState();
        action();
    }));
}

SceneObject* FightState::CreateUserGyro(int gyro_id) {
    // The height is left at 0, since GetBornPosition looks up the floor itself.
    const Vec3 aim{mBattleInfo->LanchPos.x, 0, mBattleInfo->LanchPos.z};
    return Launch(UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(gyro_id), GyroType::Player, aim,
                  FliesFromTheLeft(*mBattleInfo) ? Vec3(-10, 10, 45) : Vec3(10, 10, 45));
}

SceneObject* FightState::CreateEnemyGyro(const std::shared_ptr<UserGyroInfo>& record) {
    const float x = Random::Range(centerPos.x - kEnemySpread, centerPos.x + kEnemySpread);
    const float z = Random::Range(centerPos.z - kEnemySpread, centerPos.z + kEnemySpread);
    return Launch(record, GyroType::Enemy, {x, 0, z},
                  FliesFromTheLeft(*mBattleInfo) ? Vec3(10, 10, 55) : Vec3(-10, 10, -55));
}

SceneObject* FightState::Launch(const std::shared_ptr<UserGyroInfo>& record, GyroType side, Vec3 aim,
                                Vec3 from) {
    // A failed launch ends the state, yet the caller may go on to launch the opponent; that second
    // call stops here.
    if (!is_current_) return nullptr;
    SceneObject* gyro = GenerateManager::Instance().GetBattleGyroByID(record);
    if (!gyro) {
        DialogControl::Instance().CreateToast("陀螺数据丢失，对战已取消", kRed);
        BattleControl::Instance().SwitchState(nullptr);
        return nullptr;
    }
    // Noted before the flight, so that StateEnd also destroys a gyro that has not landed yet.
    launched_.emplace_back(gyro);
    gyro->Require<GyroInfo>().GyroType = side;
    gyro->Require<GyroEffect>().SetMopEffect(side);

    const Vec3 landing = simulation_.GetBornPosition(*gyro, aim);
    auto& controller = gyro->Require<GyroController>();
    // Both start at the landing point, although the object itself is about to be placed at the
    // start of its flight.
    controller.BornPosirion = controller.CurPosirion = landing;
    gyro->SetPosition(from);
    // It joins only on landing, because the simulation sets the object's position at every step
    // and would fight the flight.
    Animate::Move(*gyro, landing, kFlightSeconds).OnComplete([this, gyro, side] {
        MarkLanding(*gyro, side);
        simulation_.Join(*gyro);
    });
    return gyro;
}

void FightState::FallOut(const Ref<SceneObject>& gyro) {
    // It is being flung away, which the simulation would work against.
    simulation_.Leave(*gyro);
    PlayDieAction(*gyro);
}

void FightState::Decide(const SceneObject& dead) {
    // Set before anything else: IsFighting is false from here on, which keeps a later death from
    // deciding the battle again.
    GameRoot::Instance().SetGameState(GameStates::Normal);
    // The dead gyro belongs to the losing side, so the player has won when it is not the player's.
    const bool has_won = dead.Require<GyroInfo>().GyroType != GyroType::Player;
    mBattleInfo->Time = totalTime;
    mBattleInfo->WinnerType = has_won ? AllEnum::WinnerType::Player : AllEnum::WinnerType::Enemy;
    // Opened first, since it only starts listening when it is created.
    UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_VFTIP_VIEW);
    UIManager::Instance().Close(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_VIEW);
    EventCenter::Broadcast(EventCode::GAME_OVER_EVENT, has_won);
    After(3.5f, [] {
        GameOver();
        Log::Info("等待5秒后回调");
    });
}

void FightState::PlayDeathEffect(SceneObject& gyro) {
    // Both the simulation and the brawl read this flag to skip a gyro that has already died.
    gyro.Require<GyroInfo>().isDeath = true;
    UnmarkGyro(gyro);
    gyro.Require<GyroEffect>().PlayDeathEffect();
    // If the state ends within these three seconds the timer is stopped, and StateEnd destroys the
    // gyro instead.
    After(3, [dead = Ref(gyro)] { dead->Destroy(); });
}

}  // namespace spinwright

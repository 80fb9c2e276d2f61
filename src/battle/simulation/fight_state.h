#pragma once

#include "battle/battle_fsm.h"
#include "battle/battle_temp_info.h"
#include "battle/simulation/arena_simulation.h"

namespace spinwright {

// What the ladder and the brawl share: gyros that fly in, the simulation, the clock, the verdict and the
// tidying up. All of it stands still unless the game state is Battle.
class FightState : public IBattleState {
public:
    ~FightState() override;

    void StateStart() override;
    void StateFixedUpdate() override;
    void StateUpdate() override;
    void StateLateUpdate() override;
    void StateEnd() override;

    const ArenaSimulation& Simulation() const { return simulation_; }
    // Whole seconds since the state started.
    float TotalTime() const { return totalTime; }

protected:
    FightState(const char* name, SimulationRules rules);

    // Brings the gyros in, once the camera has arrived.
    virtual void StartGame() = 0;
    virtual void PlayDieAction(SceneObject& gyro) = 0;

    static bool IsFighting();
    // These build a gyro and fly it in. For a missing record they end the battle and give null.
    SceneObject* CreateUserGyro(int gyro_id);
    SceneObject* CreateEnemyGyro(const std::shared_ptr<UserGyroInfo>& record);
    // Freezes the fight and announces that the side of that gyro has lost.
    void Decide(const SceneObject& dead);
    // Melts the gyro, and destroys it three seconds later.
    void PlayDeathEffect(SceneObject& gyro);
    // Runs the action after that many seconds, unless the state has ended by then.
    void After(float seconds, std::function<void()> action);

    std::shared_ptr<BattleTempInfo> mBattleInfo = GameData::BattleInfo;

private:
    SceneObject* Launch(const std::shared_ptr<UserGyroInfo>& record, AllEnum::GyroType side, Vec3 aim,
                        Vec3 from);
    void FallOut(const Ref<SceneObject>& gyro);
    void Release();

    Vec3 centerPos;
    ArenaSimulation simulation_;
    std::vector<Ref<SceneObject>> launched_;
    std::vector<TaskHandle> timers_;
    bool is_current_ = false;
    float totalTime = 0;
    // The part of the current second that has run.
    float gameTime = 0;
};

}  // namespace spinwright

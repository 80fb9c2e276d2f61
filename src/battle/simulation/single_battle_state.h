#pragma once

#include "battle/simulation/fight_state.h"

namespace spinwright {

// The ladder: one gyro against one, each with its launch buff, until the first death.
class SingleBattleState : public FightState {
public:
    SingleBattleState();
    void StateStart() override;

    Ref<SceneObject> PlayerGo, EnemyGo;

private:
    void StartGame() override;
    void PlayDieAction(SceneObject& gyro) override;
};

}  // namespace spinwright

#pragma once

#include "battle/simulation/fight_state.h"

namespace spinwright {

// The brawl: three gyros against three, which enter a pair at a time and get no launch buff. A side has
// lost when all three of its gyros are dead. Each death counts once, and only for its own side: a count
// shared by both sides could end the brawl while a side's last gyro was still to enter.
class MultiplayerBattleState : public FightState {
public:
    static constexpr int kGyrosPerSide = 3;

    struct Side {
        // Those that have entered and are alive, in the order they entered.
        std::vector<Ref<SceneObject>> living;
        int DeathCount = 0;
    };

    MultiplayerBattleState();
    void StateStart() override;

    Side PlayerList, EnemyList;

private:
    void StartGame() override;
    void EnterPair(int slot);
    void PlayDieAction(SceneObject& gyro) override;
};

}  // namespace spinwright

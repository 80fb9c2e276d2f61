#pragma once

#include <any>
#include <map>

#include "battle/simulation/arena_simulation.h"
#include "framework/core/singleton.h"

namespace spinwright {

// An older form of the ladder battle, around the world's origin. It has no hooks, so it stays idle unless
// someone calls its steps.
class BattleManager : public MMOSingleton<BattleManager> {
public:
    using Result = std::map<std::string, std::any>;

    BattleManager();

    // Fetches the two gyros, which CreateGyro then puts into play.
    void StartGame();
    void CreateGyro(SceneObject& gyro);
    void CallGyroCollision();
    void PlayPreDieAction();
    // It announces the result as a text, which the live battle's listeners would refuse.
    void PlayDieAction(SceneObject& gyro);
    void GameOver();
    void ExitBattle();

    bool IsBattle = false;
    int CurrentGyroID = -1;
    Ref<SceneObject> PlayerGo, EnemyGo;

private:
    void PutGyrosAway();

    ArenaSimulation simulation_;
    std::shared_ptr<Result> battleInfo;
};

}  // namespace spinwright

#pragma once

#include <memory>
#include <string>

#include "data/records/user_gyro_info.h"
#include "engine/core/math.h"
#include "framework/shell/game_data.h"

namespace spinwright {

// The current battle, as GameData::BattleInfo. One is made for each visit of the battle scene, and each
// battle overwrites its fields as it goes.
struct BattleTempInfo {
    AllEnum::BattleType GameType = AllEnum::BattleType::Null;
    AllEnum::WinnerType WinnerType = AllEnum::WinnerType::Null;
    // The change of the ladder score, once the server has told it.
    std::string ClearingScore;

    // The launch: where on the floor, and the drag's direction and length.
    Vec3 LanchPos{0};
    Vec3 Direction{0};
    float Magnitude = 0;
    // Whole seconds fought.
    float Time = 0;
    // The ladder's launch buffs: the player's and the opponent's.
    std::shared_ptr<GyroAttribute> LancherBuff, LancherDefualtBuff;

    // Null for an empty stand.
    std::shared_ptr<UserGyroInfo> UserGyro_Main, UserGyro_Vice1, UserGyro_Vice2;
    std::shared_ptr<UserGyroInfo> EnemyGyro_Main, EnemyGyro_Vice1, EnemyGyro_Vice2;
};

}  // namespace spinwright

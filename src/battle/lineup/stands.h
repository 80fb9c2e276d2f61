#pragma once

#include "battle/arena/arena.h"

namespace spinwright {

// On the paving under the main stand.
inline const Vec3 kStandsCenter{0, kGroundLevel, 20};

// Adds the three stands with their GyroStandManager, the gate to the arena behind them, and their light.
void AddStands(SceneObject& scene);

}  // namespace spinwright

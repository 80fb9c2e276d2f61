#pragma once

#include "engine/core/math.h"

namespace spinwright {

// The two sides of a battle: their trails, rings and panels.
inline constexpr Color kPlayerColor = Color::Hex(0x35c8ff);
inline constexpr Color kEnemyColor = Color::Hex(0xff5a36);

}  // namespace spinwright

#pragma once

#include <array>
#include <optional>

#include "data/tables/gyro_attribute.h"
#include "engine/core/math.h"

// How a drag shares the launch buff's points among the six attributes. Lengths are screen pixels.
namespace spinwright::LaunchBuff {

inline constexpr int allotTotalAttribute = 36;
inline constexpr int kEvenShare = allotTotalAttribute / 6;
inline constexpr float outerRadius = 240;
// A drag no longer than this leaves the shares even.
inline constexpr float centerDistance = 40;

// Clockwise from the top, in the order of AllEnum::BattleAttribute.
std::array<Vec2, 6> GetRegulaHexagonalRowVertices(Vec2 center, float radius);

struct Allotment {
    GyroAttribute buff{kEvenShare};
    // The corner that gains what the others give up; none while the shares are even.
    std::optional<AllEnum::BattleAttribute> nearest;
};

// For a pointer that far from where it was pressed.
Allotment Allot(Vec2 drag);

}  // namespace spinwright::LaunchBuff

#pragma once

#include <array>
#include <memory>

#include "data/records/user_gyro_info.h"

namespace spinwright {

class UserTempInfo;

// Slots count from 0: the main gyro, then the two vice gyros.
inline constexpr int kLineUpSlots = 3;
inline constexpr std::array<const char*, kLineUpSlots> kSlotTitles{"主将", "副将一", "副将二"};

// Null for an empty slot.
using LineUp = std::array<std::shared_ptr<UserGyroInfo>, kLineUpSlots>;

// The profile's gyro id for that slot.
int& GyroIdInSlot(int slot);
// Null for an id that the player does not own.
std::shared_ptr<UserGyroInfo> OwnedGyro(int id);
LineUp PlayerLineUp();
// What has arrived of a fetched player's.
LineUp LineUpOf(const UserTempInfo& player);

}  // namespace spinwright

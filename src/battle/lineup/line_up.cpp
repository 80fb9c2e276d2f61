/*
 * Maps the three slots to gyros, either from the local profile's ids by way of the store of owned
 * gyros or straight from a fetched player.
 */
#include "battle/lineup/line_up.h"

#include "data/stores/user_data_root.h"
#include "data/sync/user_temp_info.h"

namespace spinwright {

int& GyroIdInSlot(int slot) {
    UserInfo& profile = LocalProfile();
    // The array holds pointers into the profile, so the returned reference outlives it and can be
    // assigned through. A slot outside 0 to 2 makes at() throw.
    return *std::array{&profile.GyroMain, &profile.GyroVice_1, &profile.GyroVice_2}.at(slot);
}

std::shared_ptr<UserGyroInfo> OwnedGyro(int id) {
    return UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(id);
}

LineUp PlayerLineUp() {
    return {OwnedGyro(GyroIdInSlot(0)), OwnedGyro(GyroIdInSlot(1)), OwnedGyro(GyroIdInSlot(2))};
}

LineUp LineUpOf(const UserTempInfo& player) {
    return {player.GyroMain, player.GyroVice_1, player.GyroVice_2};
}

}  // namespace spinwright

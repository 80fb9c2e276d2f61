#pragma once

#include <cstddef>

#include "data/records/progress.h"
#include "data/records/user_gyro_info.h"
#include "data/records/user_info.h"

// Mends a record that came from outside (a local file, the server, another player's keys), which may hold
// anything: an entry that names what the tables lack, or that is null or doubled, is left out with a
// warning, a number that no screen could use is brought into range, and the rows and attributes that a
// record keeps are looked up again. A sound record is otherwise left as it is.
namespace spinwright {

// Counts and amounts stay below this, so that adding to them cannot overflow.
inline constexpr int kMostOfAnything = 999'999'999;
// The most boxes that a player can hold: the grant adds one while no more than 100 are held.
inline constexpr std::size_t kMostHeldBoxes = 101;

void MendIncoming(UserInfo& profile);
void MendIncoming(UserSignInInfo& calendar);
void MendIncoming(UserDefineInfo&);
void MendIncoming(UserGyroAllInfos& gyros);
void MendIncoming(UserGyroDesignAllInfos& designs);
void MendIncoming(UserGyroSkinAllInfos& skins);
void MendIncoming(UserGlueAllInfos& glue);
void MendIncoming(UserTreasureBoxInfos& boxes);
void MendIncoming(UserShopAllInfos& shop);
void MendIncoming(UserBattleRecordAllInfos& battles);

}  // namespace spinwright

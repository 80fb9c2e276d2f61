#pragma once

#include "data/stores/user_data_root.h"
#include "data/sync/user_temp_info.h"

namespace spinwright {

struct UserTempAllInfos {
    std::vector<std::shared_ptr<UserTempInfo>> InfosList;
};

// The players fetched in this scene, one for each UID. UserDataRoot hands it out.
class UserTempData {
public:
    // The local player's own record, which lasts for the whole run. The first call starts its fetch.
    const std::shared_ptr<UserTempInfo>& GetUser();

    const UserTempAllInfos& GetInfos() const { return mUserTempAllInfos; }
    // Go on with the returned entry: it is the earlier one when the UID has been met before.
    std::shared_ptr<UserTempInfo> AddToList(std::shared_ptr<UserTempInfo> target);
    // Null, with a warning, for a UID that has not been met.
    std::shared_ptr<UserTempInfo> GetInfoById(const std::string& uid) const;
    void UpdateInfos(UserTempAllInfos players) { mUserTempAllInfos = std::move(players); }
    // Each scene switch does this.
    void ClearInfos() { UpdateInfos({}); }

private:
    std::shared_ptr<UserTempInfo> Find(const std::string& uid) const;

    UserTempAllInfos mUserTempAllInfos;
    std::shared_ptr<UserTempInfo> mUserInfo;
};

}  // namespace spinwright

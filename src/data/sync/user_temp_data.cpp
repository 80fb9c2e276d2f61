/*
 * Keeps the fetched players in a list searched by UID from front to back, with a second pointer to
 * the local player, so that emptying the list does not end that record.
 */
#include "data/sync/user_temp_data.h"

namespace spinwright {

UserTempData& UserDataRoot::GetUserTempData() {
    return PerRun<UserTempData>();
}

const std::shared_ptr<UserTempInfo>& UserTempData::GetUser() {
    if (!mUserInfo) {
        mUserInfo = AddToList(std::make_shared<UserTempInfo>(LocalProfile().DeviceID()));
        // Runs on the entry that AddToList returned, so a record the list already held is fetched
        // afresh instead of a duplicate.
        mUserInfo->RequireData();
    }
    return mUserInfo;
}

std::shared_ptr<UserTempInfo> UserTempData::AddToList(std::shared_ptr<UserTempInfo> target) {
    if (auto known = Find(target->UID)) return known;
    return mUserTempAllInfos.InfosList.emplace_back(std::move(target));
}

std::shared_ptr<UserTempInfo> UserTempData::GetInfoById(const std::string& uid) const {
    auto player = Find(uid);
    if (!player) Log::Warning("没有找到对应的UserTempInfo {}", uid);
    return player;
}

std::shared_ptr<UserTempInfo> UserTempData::Find(const std::string& uid) const {
    for (const auto& player : mUserTempAllInfos.InfosList) {
        if (player->UID == uid) return player;
    }
    return nullptr;
}

}  // namespace spinwright

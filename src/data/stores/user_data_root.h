#pragma once

#include "data/stores/stores.h"
#include "framework/core/singleton.h"

namespace spinwright {

class UserTempData;

// Owns the player's stores for the whole run. Screens change the held records in place, then save the
// store and upload the record through ServerDataRoot.
class UserDataRoot : public Singleton<UserDataRoot> {
public:
    UserData& GetUserData() { return profile_; }
    UserSignInData& GetUserSignInData() { return sign_in_; }
    UserGyroData& GetUserGyroData() { return gyros_; }
    UserGyroDesignData& GetUserGyroDesignData() { return designs_; }
    UserGyroSkinData& GetUserGyroSkinData() { return skins_; }
    UserTreasureBoxData& GetUserTreasureBoxData() { return boxes_; }
    UserShopData& GetUserShopData() { return shop_; }
    UserGlueData& GetUserGlueData() { return glue_; }
    UserBattleData& GetUserBattleData() { return battles_; }
    UserDefineData& GetUserDefineData() { return claims_; }
    // The players fetched from the server; see data/sync/user_temp_data.h.
    UserTempData& GetUserTempData();

    // Saves every store that has been read. Each scene switch does this.
    void SaveAllData();
    // Takes every store from its file again, after the files have been replaced.
    void ReloadAllData();

private:
    template <class Visit>
    void ForEachStore(Visit visit);

    UserData profile_;
    UserSignInData sign_in_;
    UserGyroData gyros_;
    UserGyroDesignData designs_;
    UserGyroSkinData skins_;
    UserTreasureBoxData boxes_;
    UserShopData shop_;
    UserGlueData glue_;
    UserBattleData battles_;
    UserDefineData claims_;
};

// The local player's profile. A login replaces it, so ask again rather than keep it.
inline UserInfo& LocalProfile() {
    return *UserDataRoot::Instance().GetUserData().GetInfo();
}

}  // namespace spinwright

#pragma once

#include "data/stores/stores.h"
#include "framework/core/singleton.h"

namespace spinwright {

class UserTempData;

// Owns the player's stores for the whole run. Screens change the held records in place, then save the
// store and upload the record through ServerDataRoot.
class UserDataRoot : public Singleton<UserDataRoot> {
public:
    UserData& GetUserData() { return mUserData; }
    UserSignInData& GetUserSignInData() { return mUserSignInData; }
    UserGyroData& GetUserGyroData() { return mUserGyroData; }
    UserGyroDesignData& GetUserGyroDesignData() { return mUserGyroDesignData; }
    UserGyroSkinData& GetUserGyroSkinData() { return mUserGyroSkinData; }
    UserTreasureBoxData& GetUserTreasureBoxData() { return mUserTreasureBoxData; }
    UserShopData& GetUserShopData() { return mUserShopData; }
    UserGlueData& GetUserGlueData() { return mUserGlueData; }
    UserBattleData& GetUserBattleData() { return mUserBattleData; }
    UserDefineData& GetUserDefineData() { return mUserDefineData; }
    // The players fetched from the server; see data/sync/user_temp_data.h.
    UserTempData& GetUserTempData();

    // Throws FileError, with one line that says why, when a folder of the player's files is there but
    // cannot be searched and written, or is no folder. Files are looked at only when they are read.
    void CheckFolders();
    // Saves every store that has been read, also after one has failed. Each scene switch does this.
    // False when any save failed; the player has been told.
    bool SaveAllData();
    // Takes every store from its file again, after the files have been replaced. Throws FileError when a
    // folder has become unusable; the stores that it could not read are read again at their next use.
    void ReloadAllData();

private:
    template <class Visit>
    void ForEachStore(Visit visit);

    UserData mUserData;
    UserSignInData mUserSignInData;
    UserGyroData mUserGyroData;
    UserGyroDesignData mUserGyroDesignData;
    UserGyroSkinData mUserGyroSkinData;
    UserTreasureBoxData mUserTreasureBoxData;
    UserShopData mUserShopData;
    UserGlueData mUserGlueData;
    UserBattleData mUserBattleData;
    UserDefineData mUserDefineData;
};

// The local player's profile. A login replaces it, so ask again rather than keep it.
inline UserInfo& LocalProfile() {
    return *UserDataRoot::Instance().GetUserData().GetInfo();
}

}  // namespace spinwright

#include "data/stores/user_data_root.h"

namespace spinwright {

template <class Visit>
void UserDataRoot::ForEachStore(Visit visit) {
    const auto each = [&](auto&... stores) { (visit(stores), ...); };
    each(mUserData, mUserGyroData, mUserGyroDesignData, mUserGyroSkinData, mUserTreasureBoxData,
         mUserShopData, mUserGlueData, mUserSignInData, mUserBattleData, mUserDefineData);
}

void UserDataRoot::SaveAllData() {
    ForEachStore([](auto& store) { store.SaveInfos(); });
}

void UserDataRoot::ReloadAllData() {
    ForEachStore([](auto& store) {
        store.Forget();
        store.GetInfo();
    });
}

}  // namespace spinwright

#include "data/stores/user_data_root.h"

namespace spinwright {

template <class Visit>
void UserDataRoot::ForEachStore(Visit visit) {
    const auto each = [&](auto&... stores) { (visit(stores), ...); };
    each(mUserData, mUserGyroData, mUserGyroDesignData, mUserGyroSkinData, mUserTreasureBoxData,
         mUserShopData, mUserGlueData, mUserSignInData, mUserBattleData, mUserDefineData);
}

bool UserDataRoot::SaveAllData() {
    bool is_saved = true;
    ForEachStore([&](auto& store) { is_saved &= store.SaveInfos(); });
    return is_saved;
}

void UserDataRoot::ReloadAllData() {
    ForEachStore([](auto& store) {
        store.Forget();
        store.GetInfo();
    });
}

}  // namespace spinwright

/*
 * Puts rewards into the local player's stores. Designs, skins and glue become user records built
 * from their table rows, and reach their list through Loaded, which calls GetInfos first so that
 * the lookup or append works on a list that has been read. Gold is added straight to the profile.
 */
#include "rewards/loot/grants.h"

#include "data/stores/user_data_root.h"

namespace spinwright {
namespace {

// A list store's lookups see only what has been read.
template <class Store>
Store& Loaded(Store& store) {
    store.GetInfos();
    return store;
}

}  // namespace

bool OwnsDesign(int id) {
    return Loaded(UserDataRoot::Instance().GetUserGyroDesignData()).haveDesign(id);
}

bool GrantDesign(const GyroDesignBaseInfo& design) {
    return Loaded(UserDataRoot::Instance().GetUserGyroDesignData())
        .AddToList(std::make_shared<UserGyroDesignInfo>(design));
}

void GrantSkin(const GyroSkinBaseInfo& skin, int count) {
    Loaded(UserDataRoot::Instance().GetUserGyroSkinData())
        .AddToList(std::make_shared<UserGyroSkinInfo>(skin), count);
}

void GrantGlue(const GlueBaseInfo& glue) {
    Loaded(UserDataRoot::Instance().GetUserGlueData()).AddToList(std::make_shared<UserGlueInfo>(glue), 1);
}

void AddGold(int amount) {
    UserInfo& profile = LocalProfile();
    profile.SetCurGold(profile.CurGold() + amount);
}

}  // namespace spinwright

/*
 * Joins each record key to the player's store that it mirrors, and loads, saves, clears or closes
 * the keys together. A getter puts its component on the client's object when there is none. The
 * group operations go through DeletableKeys, which calls the getters, so they work before any key
 * has been asked for. The profile and the claim flags take the server's value in their own way,
 * since a plain replacement would lose local data.
 */
#include "data/sync/server_data_root.h"

#include "data/client/server_data_manager.h"
#include "framework/constants/names.h"

namespace spinwright {
namespace {

UserDataRoot& Stores() {
    return UserDataRoot::Instance();
}

// Adds a component again once the Ref no longer finds one, so call the getter each time rather
// than keep its result across scenes. The arguments count only when a component is made.
template <class T, class... Args>
T& OnClient(Ref<T>& component, Args&&... args) {
    if (!component) component = ServerDataManager::Instance().Object().Add<T>(std::forward<Args>(args)...);
    return *component;
}

// The flags of a record that holds nothing else, in the order of its fields.
class ClaimFlags final : public platform::FieldList {
public:
    // ListFields hands each field to Visit, which only notes the flag's address. The addresses
    // point into `claims`, so that record must outlive this list.
    explicit ClaimFlags(UserDefineInfo& claims) : FieldList(Form::Json, Direction::Write) {
        claims.ListFields(*this);
    }

    std::vector<bool*> flags;

private:
    void Visit(std::string_view, platform::Value value) override { flags.push_back(&value.As<bool>()); }
};

}  // namespace

UserInfoServer::UserInfoServer() : RecordServer(ServerKey::UserInfo, Stores().GetUserData()) {}

void UserInfoServer::UpdateData(const platform::Json& value) {
    std::string uid = LocalProfile().UID();
    // This may replace the whole profile, so the UID is copied before it and LocalProfile is asked
    // again after it.
    RecordServer::UpdateData(value);
    LocalProfile().SetDeviceID(std::move(uid));
}

UserDefineInfoServer::UserDefineInfoServer()
    : RecordServer(ServerKey::UserDefineInfo, Stores().GetUserDefineData()) {}

void UserDefineInfoServer::UpdateData(const platform::Json& value) {
    const auto received = ReadReceived<UserDefineInfo>(value);
    if (!received) return;
    // Both lists come from the same ListFields, so index i is the same flag in each. A flag set
    // here and clear there stays set; one clear here and set there becomes set, directly in the
    // store's record.
    const ClaimFlags theirs(*received), ours(*Stores().GetUserDefineData().GetInfo());
    for (std::size_t i = 0; i < ours.flags.size(); ++i) *ours.flags[i] |= *theirs.flags[i];
}

UserInfoServer& ServerDataRoot::GetUserData() {
    return OnClient(_mUserInfo);
}

UserGyroInfoServer& ServerDataRoot::GetUserGyroData() {
    return OnClient(_mUserGyroInfo);
}

UserDesignInfoServer& ServerDataRoot::GetUserDesignInfoServer() {
    return OnClient(_mUserDesignInfoServer, ServerKey::UserGyroDesignInfo, Stores().GetUserGyroDesignData());
}

UserSkinInfoServer& ServerDataRoot::GetUserSkinInfoServer() {
    return OnClient(_mUserSkinInfoServer, ServerKey::UserGyroSkinInfo, Stores().GetUserGyroSkinData());
}

UserGlueInfoServer& ServerDataRoot::GetUserGlueInfoServer() {
    return OnClient(_mUserGlueInfoServer, ServerKey::UserGlueInfo, Stores().GetUserGlueData());
}

UserTreasureBoxInfoServer& ServerDataRoot::GetTreasureBoxInfoServer() {
    return OnClient(_mUserTreasureBoxInfoServer, ServerKey::UserTreasureBoxInfo,
                    Stores().GetUserTreasureBoxData());
}

UserBattleRecordServer& ServerDataRoot::GetUserBattleData() {
    return OnClient(_mUserBattleRecordServer, ServerKey::UserBattleRecordInfo, Stores().GetUserBattleData());
}

UserDefineInfoServer& ServerDataRoot::GetUserDefineInfoServer() {
    return OnClient(_mUserDefineInfoServer);
}

UserShopInfoServer& ServerDataRoot::GetUserShopInfoServer() {
    return OnClient(_mUserShopInfoServer, ServerKey::UserShopInfo, Stores().GetUserShopData());
}

// Leaves out the claim flags and the shop; an operation that also covers the flags adds them
// itself.
std::array<ServerInfoBase*, 7> ServerDataRoot::DeletableKeys() {
    return {&GetUserData(),           &GetUserGyroData(),       &GetUserDesignInfoServer(),
            &GetUserSkinInfoServer(), &GetUserGlueInfoServer(), &GetTreasureBoxInfoServer(),
            &GetUserBattleData()};
}

void ServerDataRoot::LoadAllData() {
    for (ServerInfoBase* key : DeletableKeys()) key->LoadData();
    GetUserDefineInfoServer().LoadData();
}

void ServerDataRoot::SaveBaseData() {
    for (ServerInfoBase* key : DeletableKeys()) {
        // DeletableKeys has called the getter by now, so _mUserGyroInfo is filled and the
        // comparison finds the gyros' component.
        if (key != _mUserGyroInfo.Get()) key->SaveData();
    }
    GetUserDefineInfoServer().SaveData();
}

void ServerDataRoot::SaveAllData() {
    SaveBaseData();
    GetUserGyroData().SaveData();
}

void ServerDataRoot::ClearAllData() {
    for (ServerInfoBase* key : DeletableKeys()) key->ClearData();
}

void ServerDataRoot::CloseAllConnect() {
    for (ServerInfoBase* key : DeletableKeys()) key->CloseConnect();
}

}  // namespace spinwright

#pragma once

#include "data/stores/user_data_root.h"
#include "data/sync/user_gyro_info_server.h"

namespace spinwright {

// The profile's key. Whatever the server's copy says, the player keeps the UID that it was fetched by.
class UserInfoServer : public RecordServer<UserInfo> {
public:
    UserInfoServer();

private:
    void UpdateData(const platform::Json& value) override;
};

// The claim flags' key. The server's copy sets flags and never clears one, since it may be older than a
// claim.
class UserDefineInfoServer : public RecordServer<UserDefineInfo> {
public:
    UserDefineInfoServer();

private:
    void UpdateData(const platform::Json& value) override;
};

using UserDesignInfoServer = RecordServer<UserGyroDesignAllInfos>;
using UserSkinInfoServer = RecordServer<UserGyroSkinAllInfos>;
using UserGlueInfoServer = RecordServer<UserGlueAllInfos>;
using UserTreasureBoxInfoServer = RecordServer<UserTreasureBoxInfos>;
using UserBattleRecordServer = RecordServer<UserBattleRecordAllInfos>;
using UserShopInfoServer = RecordServer<UserShopAllInfos>;

// Hands out the component of each record key. They are added to the client's object on first use, and
// die with it at the next scene switch.
class ServerDataRoot : public Singleton<ServerDataRoot> {
public:
    UserInfoServer& GetUserData();
    UserGyroInfoServer& GetUserGyroData();
    UserDesignInfoServer& GetUserDesignInfoServer();
    UserSkinInfoServer& GetUserSkinInfoServer();
    UserGlueInfoServer& GetUserGlueInfoServer();
    UserTreasureBoxInfoServer& GetTreasureBoxInfoServer();
    UserBattleRecordServer& GetUserBattleData();
    UserDefineInfoServer& GetUserDefineInfoServer();
    UserShopInfoServer& GetUserShopInfoServer();

    // No operation on all the keys touches the shop's.
    void LoadAllData();
    // Everything but the gyros.
    void SaveBaseData();
    void SaveAllData();
    // These two leave the claim flags alone.
    void ClearAllData();
    void CloseAllConnect();

private:
    std::array<ServerInfoBase*, 7> DeletableKeys();

    Ref<UserInfoServer> _mUserInfo;
    Ref<UserGyroInfoServer> _mUserGyroInfo;
    Ref<UserDesignInfoServer> _mUserDesignInfoServer;
    Ref<UserSkinInfoServer> _mUserSkinInfoServer;
    Ref<UserGlueInfoServer> _mUserGlueInfoServer;
    Ref<UserTreasureBoxInfoServer> _mUserTreasureBoxInfoServer;
    Ref<UserBattleRecordServer> _mUserBattleRecordServer;
    Ref<UserDefineInfoServer> _mUserDefineInfoServer;
    Ref<UserShopInfoServer> _mUserShopInfoServer;
};

}  // namespace spinwright

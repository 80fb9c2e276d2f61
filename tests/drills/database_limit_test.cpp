// A friend's server whose database has reached its limit keeps the players waiting, as a full disk does,
// and loses nothing of theirs.

#include "drive/carver.h"
#include "support/battle_scene_test.h"
#include "support/hub_player.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using namespace SceneNameDefine;

class DatabaseLimit : public BattleSceneTest {
protected:
    // Others have filled the server's database past its limit of 1 MB.
    void StartFullServer() {
        auto database = ServerOf(shared);
        for (int key = 0; key < kFilled; ++key)
            database.Set(kOthers, fmt::format("K{}", key), std::string(60'000, 'o'));
        server.emplace(shared, std::vector<std::string>{"--most-megabytes", "1"});
        options.game.device.settings_file = server->SettingsFile();
    }

    // The others delete what they stored, which makes room.
    void MakeRoom() const {
        auto database = ServerOf(shared);
        for (int key = 0; key < kFilled; ++key) database.Set(kOthers, fmt::format("K{}", key), "");
    }

    static std::size_t GyroCount() {
        return UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList.size();
    }

    static constexpr const char* kOthers = "others";
    static constexpr int kFilled = 8;
    const std::filesystem::path shared = folder / "server";
    std::optional<ServerProcess> server;
};

// The player keeps a new gyro and fights a ladder battle, which the server cannot settle, and quits. Once the
// server has room, the next login has all that the player saw.
TEST_F(DatabaseLimit, APlayerAtTheLimitPlaysOnAndLosesNothingOnceThereIsRoom) {
    player.profile.SetCurGold(190);
    player.InstallOnServer(shared);
    player.Install(options.game.device.data_dir);
    StartFullServer();
    Start(GenerateScene);
    Carver::MakeUncutGyro(*game);
    game->Tap("ConfirmButton");
    HubPlayer::AwaitScene(*game, MainScene);
    HubPlayer::Visit(*game, "BattleTog", BattleScene);
    game->Until("ShowBattleGyroView");
    BattlePlayer::Play(*game);
    const int gold = LocalProfile().CurGold();
    EXPECT_GT(gold, 190);
    EXPECT_EQ(GyroCount(), 5u);
    game->Tap("AccountingView/ReturnBtn");
    game->Until("ReadyPlayView");
    Quit();
    EXPECT_EQ(ServerOf(shared).Get(SavedPlayer::kUid, "UserGyroInfo_5"), "");

    MakeRoom();
    Start();
    HubPlayer::ReachHub(*game);
    EXPECT_EQ(LocalProfile().CurGold(), gold);
    EXPECT_EQ(GyroCount(), 5u);
    Quit();
    auto database = ServerOf(shared);
    EXPECT_EQ(platform::FromJson<UserInfo>(database.Get(SavedPlayer::kUid, "UserInfo"))->CurGold(), gold);
    EXPECT_NE(database.Get(SavedPlayer::kUid, "UserGyroInfo_5"), "");
}

// A new player cannot register while the database is full, is told why in the words of a full disk, and gets
// in once there is room.
TEST_F(DatabaseLimit, ANewPlayerAtTheLimitIsToldWhyTheLoginFails) {
    constexpr const char* kFull = "登录失败：服务器存储空间已满";
    StartFullServer();
    Start();
    game->Until("StartView");
    HubPlayer::PressStart(*game);
    game->Until(kFull, 30);
    game->Wait(0.3f);
    Picture("StartView_database_limit");
    MakeRoom();
    game->UntilGone(kFull);
    HubPlayer::LogIn(*game);
    Quit();
}

}  // namespace
}  // namespace spinwright

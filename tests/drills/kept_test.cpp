// What the game has shown as kept outlasts a quit and a server that is away or full, and a write to another
// player's key is sent once only.

#include "data/client/outbox.h"
#include "data/client/server_data_manager.h"
#include "engine/engine.h"
#include "framework/shell/game_data.h"
#include "platform/files.h"
#include "server/sqlite.h"
#include "support/battle_scene_test.h"
#include "support/faulty_proxy.h"
#include "support/full_disk.h"
#include "support/hub_player.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using namespace SceneNameDefine;
using Fault = FaultyProxy::Fault;

constexpr const char* kSaveFailed = "存档失败，请检查存储空间";

class Kept : public BattleSceneTest {
protected:
    // Fights a ladder battle to its settlement, and gives the gold and the wear that it shows.
    std::pair<int, int> Battle() {
        BattlePlayer::Play(*game);
        const int worn = UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(1)->Durability();
        return {LocalProfile().CurGold(), worn};
    }

    // Leaves a profile of that much gold in the outbox file, as an upload that the server never took.
    void KeepInFile(int gold) const {
        UserInfo kept = player.profile;
        kept.SetCurGold(gold);
        const platform::Json upload = platform::Json::Object(
            {{"uid", SavedPlayer::kUid}, {"key", "UserInfo"}, {"value", platform::ToJson(kept)}});
        platform::SaveFile(
            options.game.device.data_dir / "GameData" / "outbox.json",
            platform::Json::Object({{"outbox", 1}, {"uploads", platform::Json::Array({upload})}}).Dump());
    }

    // Starts afresh and logs in, which merges the server's copy into the files.
    std::pair<int, int> LogInAgain() {
        Start();
        HubPlayer::ReachHub(*game);
        const int worn = UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(1)->Durability();
        return {LocalProfile().CurGold(), worn};
    }
};

// The built-in server's disk fills during a battle, so its database fails the settlement's uploads. The disk
// has room again at once and the files are saved, but the player quits before the server has been asked
// again: the next login takes what the game showed.
TEST_F(Kept, WhatTheServerDidNotTakeBeforeAQuitGoesAtTheNextLogin) {
    FullDisk disk(options.game.device.data_dir);
    if (!disk.IsMounted()) GTEST_SKIP() << "A disk of its own cannot be mounted here";
    player.profile.SetCurGold(190);
    Enter();
    disk.Fill();
    const std::pair shown = Battle();
    game->Until(kSaveFailed);
    disk.Free();
    game->Tap("AccountingView/ReturnBtn");
    game->Until("ReadyPlayView");
    Quit();

    EXPECT_EQ(LogInAgain(), shown);
    Quit();
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->CurGold(), shown.first);
}

// A friend's spinwright-server stops while the player changes a stand, and starts again before the next
// login.
TEST_F(Kept, AFriendsServerThatWasAwayGetsWhatWasKeptMeanwhile) {
    const auto shared = folder / "server";
    player.InstallOnServer(shared);
    std::optional<ServerProcess> server(std::in_place, shared);
    options.game.device.settings_file = server->SettingsFile();
    Enter();
    server.reset();
    BattlePlayer::PutOnStand(*game, "vice_2", 4);
    game->Until("服务器连接异常！");
    Quit();

    server.emplace(shared);
    options.game.device.settings_file = server->SettingsFile();
    Start();
    HubPlayer::ReachHub(*game);
    EXPECT_EQ(LocalProfile().GyroVice_2, 4);
    Quit();
    EXPECT_EQ(platform::FromJson<UserInfo>(ServerOf(shared).Get(SavedPlayer::kUid, "UserInfo"))->GyroVice_2,
              4);
}

// Where neither the files nor the server can take a battle, closing the window asks first; cancelling plays
// on, and a second close quits. With nothing unkept, a close quits at once.
TEST_F(Kept, ClosingWithProgressKeptNowhereAsksFirst) {
    FullDisk disk(options.game.device.data_dir);
    if (!disk.IsMounted()) GTEST_SKIP() << "A disk of its own cannot be mounted here";
    constexpr const char* kAsk = "存档失败，退出将丢失未保存的进度。仍要退出？";
    Enter();
    disk.Fill();
    Battle();
    game->Until(kSaveFailed);
    game->UntilGone(kSaveFailed);
    game->Close();
    game->Until(kAsk);
    game->Wait(0.4f);
    Picture("DialogView_unkept");
    EXPECT_FALSE(Application::IsQuitting());
    game->Tap("DialogView/取消");
    game->UntilGone(kAsk);
    game->Wait(1);
    EXPECT_FALSE(Application::IsQuitting());
    game->Close();
    game->Until(kAsk);
    game->Close();
    EXPECT_TRUE(Application::IsQuitting());
    Quit();
    disk.Free();

    Enter();
    game->Close();
    EXPECT_TRUE(Application::IsQuitting());
}

// A friend's server answers 502 to every upload of the profile, which the outbox keeps from before. The
// login goes on all the same: the kept profile wins over the server's copy and waits in the outbox, and the
// player is told so once. The game was reinstalled over the old folder, so at the title the profile does not
// know its UID yet and the outbox waits for the login without asking for one.
TEST_F(Kept, AServerThatCannotTakeWhatWasKeptLetsThePlayerIn) {
    player.profile.SetCurGold(190);
    player.Install(options.game.device.data_dir);
    KeepInFile(777);
    const auto game_data = options.game.device.data_dir / "GameData";
    std::filesystem::remove(game_data / "UserData" / "UserInfo.bytes");
    Start();
    FaultyProxy proxy;
    proxy.Spoil("key=UserInfo&value", Fault::Fail);
    game->Until("StartView");
    game->Wait(6);
    EXPECT_EQ(proxy.Count("key=UserInfo&value"), 0) << "nobody to send for before the login";
    EXPECT_FALSE(game->Sees("UID 获取失败,请尝试重新启动应用，或联系管理员"));
    game->Tap("StartBtn");
    game->Until(ServerDataManager::kKeptOnDevice);
    game->Wait(0.3f);
    Picture("StartView_kept_on_device");
    HubPlayer::AwaitScene(*game, MainScene);
    if (game->Sees("NoticeBoardView")) game->Tap("NoticeBoardView/CloseBtn");
    EXPECT_EQ(LocalProfile().CurGold(), 777);
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->CurGold(), 190);
    EXPECT_EQ(game->Logged(ServerDataManager::kKeptOnDevice), 1);

    proxy.Heal();
    game->Wait(70);
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->CurGold(), 777);
    EXPECT_TRUE(Outbox::Get().IsEmpty());
    game->TakeFaults();
}

// Another program holds the built-in server's database. A known player gets in all the same, with what the
// outbox kept, which reaches the server once the database is free; a new one, who cannot register, is told
// why the login failed.
TEST_F(Kept, ADatabaseHeldByAnotherProgramLetsAKnownPlayerInAndTellsANewOneWhy) {
    constexpr const char* kHeld = "登录失败：服务器数据库被其他程序占用";
    player.profile.SetCurGold(190);
    player.Install(options.game.device.data_dir);
    KeepInFile(777);
    Start();
    std::optional<server::Sqlite> other(std::in_place, options.game.device.data_dir / "server.db");
    other->Run("BEGIN EXCLUSIVE");
    HubPlayer::ReachHub(*game);
    EXPECT_EQ(LocalProfile().CurGold(), 777);
    EXPECT_EQ(game->Logged(ServerDataManager::kKeptOnDevice), 1);
    other.reset();
    game->Wait(70);
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->CurGold(), 777);
    game->TakeFaults();
    Quit();

    std::filesystem::remove_all(options.game.device.data_dir);
    Start();
    other.emplace(options.game.device.data_dir / "server.db");
    other->Run("BEGIN EXCLUSIVE");
    game->Until("StartView");
    game->Tap("StartBtn");
    if (game->Sees("DealDialog")) {
        game->Tap("AgreeTog");
        game->Tap("DealDialog/ConfirmBtn");
    }
    game->Until(kHeld, 30);
    game->Wait(0.3f);
    Picture("StartView_database_held");
    other.reset();
    game->UntilGone(kHeld);
    HubPlayer::LogIn(*game);
    game->TakeFaults();
}

// A friend's spinwright-server whose disk is full answers every write with an error. A known player gets in
// with what the outbox kept, which reaches the server once the disk has room; a new one is told why the
// login fails.
TEST_F(Kept, AFriendsServerWithAFullDiskLetsAKnownPlayerInAndTellsANewOneWhy) {
    constexpr const char* kFull = "登录失败：服务器存储空间已满";
    const auto shared = folder / "server";
    FullDisk disk(shared);
    if (!disk.IsMounted()) GTEST_SKIP() << "A disk of its own cannot be mounted here";
    player.profile.SetCurGold(190);
    player.InstallOnServer(shared);
    player.Install(options.game.device.data_dir);
    KeepInFile(777);
    std::optional<ServerProcess> server(std::in_place, shared);
    options.game.device.settings_file = server->SettingsFile();
    disk.Fill();
    Start();
    HubPlayer::ReachHub(*game);
    EXPECT_EQ(LocalProfile().CurGold(), 777);
    EXPECT_EQ(game->Logged(ServerDataManager::kKeptOnDevice), 1);
    disk.Free();
    game->Wait(70);
    game->TakeFaults();
    Quit();
    EXPECT_EQ(platform::FromJson<UserInfo>(ServerOf(shared).Get(SavedPlayer::kUid, "UserInfo"))->CurGold(),
              777);

    std::filesystem::remove_all(options.game.device.data_dir);
    disk.Fill();
    Start();
    game->Until("StartView");
    game->Tap("StartBtn");
    if (game->Sees("DealDialog")) {
        game->Tap("AgreeTog");
        game->Tap("DealDialog/ConfirmBtn");
    }
    game->Until(kFull, 30);
    disk.Free();
    game->UntilGone(kFull);
    HubPlayer::LogIn(*game);
    game->TakeFaults();
    Quit();
    server.reset();
}

// The settlement writes the opponent's battle records. When that write gets no answer it is not sent again
// later, over what the opponent has done since.
TEST_F(Kept, AWriteToAnotherPlayersKeyIsSentOnce) {
    Enter();
    FaultyProxy proxy;
    BattlePlayer::FindOpponent(*game);
    const std::string enemy = GameData::MatchPlayerInfo->UID;
    const std::string their_records = "type=set&uid=" + enemy + "&key=UserBattleRecordInfo&";
    proxy.Spoil(their_records, Fault::Fail);
    BattlePlayer::Launch(*game);
    BattlePlayer::FightToSettlement(*game);
    game->Wait(1.5f);
    proxy.Heal();
    const std::string since = R"({"InfosList":[{"E_Name":"后来的对手"}]})";
    Server().Set(enemy, ServerKey::UserBattleRecordInfo, since);

    // Later uploads are taken, and the outbox's timer runs its course.
    game->Tap("AccountingView/ReturnBtn");
    game->Until("ReadyPlayView");
    HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");
    HubPlayer::Visit(*game, "BattleTog", BattleScene);
    game->Until("ShowBattleGyroView");
    BattlePlayer::PutOnStand(*game, "vice_2", 4);
    game->Wait(70);
    EXPECT_EQ(proxy.Count(their_records), 1);
    EXPECT_EQ(Server().Get(enemy, ServerKey::UserBattleRecordInfo), since);
    EXPECT_THAT(platform::ReadFile(Outbox::FilePath()).value_or(""), testing::Not(testing::HasSubstr(enemy)));
    game->TakeFaults();
}

}  // namespace
}  // namespace spinwright

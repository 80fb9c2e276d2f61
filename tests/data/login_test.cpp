/*
 * Plays whole logins against the local server and then compares what the game's stores hold with
 * what the server holds. A SavedPlayer sets up the starting state before the game starts, either
 * on both sides or on the server alone, and LogIn runs the merge and tells whether its completion
 * event came. A FaultyProxy that is in scope spoils the requests whose text contains a given
 * piece, and Heal or the end of the scope lets them through again. The event counter belongs to
 * the fixture and runs on when a test restarts the game, so a test that waits for a count of one
 * has to begin at zero.
 */
#include "data/client/outbox.h"
#include "data/data_test.h"
#include "data/sync/server_data_root.h"
#include "platform/files.h"
#include "support/unwritable_saves.h"

namespace spinwright {
namespace {

using platform::ToJson;
using testing::HasSubstr;

class LoginTest : public DataTest {
protected:
    // Builds a player with something in many of the stores, so that a merge that drops or mixes up
    // a store shows. The name holds a percent sign and a plus, which change on the way if a
    // request is escaped wrongly.
    static SavedPlayer Veteran(int gyro_count) {
        SavedPlayer player;
        player.profile.NickName = "100%+1";
        player.profile.SetCurGold(5888);
        // 19 and 31 share no factor, so no two gyros here carry the same pair of numbers: i = 0
        // gives 1 and 1, i = 19 gives 1 and 20, i = 31 gives 37 and 1.
        for (int i = 0; i < gyro_count; ++i) player.AddGyro(0.8f, 1 + 3 * (i % 19), 1 + i % 31);
        player.AddSkin(7, 3);
        player.AddDesign(3001);
        player.AddGlue(2, 4);
        player.AddBox(3, 1.8e9);
        player.claims.S2_Skin_3 = true;
        return player;
    }

    // Looks at the stores in memory, not at the files or the server. The lists are compared as
    // JSON, so their order and each written field count; of the profile only the name and the
    // gold, because a login changes other fields, such as GameTimeDay.
    static void ExpectToHold(const SavedPlayer& player) {
        EXPECT_EQ(LocalProfile().NickName, player.profile.NickName);
        EXPECT_EQ(LocalProfile().CurGold(), player.profile.CurGold());
        EXPECT_EQ(ToJson(*Stores().GetUserGyroData().GetInfos()), ToJson(player.gyros));
        EXPECT_EQ(ToJson(*Stores().GetUserGyroSkinData().GetInfos()), ToJson(player.skins));
        EXPECT_EQ(ToJson(*Stores().GetUserGyroDesignData().GetInfos()), ToJson(player.designs));
        EXPECT_EQ(ToJson(*Stores().GetUserGlueData().GetInfos()), ToJson(player.glue));
        EXPECT_EQ(ToJson(*Stores().GetUserTreasureBoxData().GetInfos()), ToJson(player.boxes));
        EXPECT_EQ(ToJson(*Stores().GetUserBattleData().GetInfos()), ToJson(player.battles));
        EXPECT_EQ(ToJson(*Stores().GetUserDefineData().GetInfo()), ToJson(player.claims));
    }
};

// The login sends what the server has not taken before its merge reads the server's copy. While the server
// cannot take it, the login goes on: the kept values win over the server's copy, the battle records merged
// with the line that an opponent added meanwhile, and they stay kept until the server takes them. Each login
// says so.
TEST_F(LoginTest, AServerThatCannotTakeTheOutboxLetsTheLoginGoOn) {
    SavedPlayer player;
    player.battles.Add(std::make_shared<UserBattleRecordInfo>());
    player.battles.InfosList.back()->E_Name = "first";
    player.Install(DataDir());
    const std::string uid = SavedPlayer::kUid;
    Start();
    UserDataManager::Instance();
    {
        FaultyProxy proxy;
        // With "&value" the piece matches uploads alone. Reads of the same two keys still succeed,
        // and that is how the merge gets to see the opponent's line while nothing can be sent.
        proxy.Spoil("key=UserInfo&value", Fault::Fail);
        proxy.Spoil("key=UserBattleRecordInfo&value", Fault::Fail);
        LocalProfile().SetCurGold(4321);
        ServerDataRoot::Instance().GetUserData().SaveData();
        auto mine = std::make_shared<UserBattleRecordInfo>();
        mine->E_Name = "mine";
        Stores().GetUserBattleData().AddToList(mine);
        ServerDataRoot::Instance().GetUserBattleData().SaveData();
        // Gives the two uploads time to be tried and refused before the server's copy changes.
        game->Wait(1);
        // An opponent's settlement adds its line meanwhile.
        ServerOf(DataDir()).Set(uid, "UserBattleRecordInfo",
                                R"({"InfosList":[{"E_Name":"first"},{"E_Name":"theirs"}]})");

        // The second login merges a local list that already has all three lines with the same
        // server copy. It must come out unchanged, with no line doubled.
        for (int login = 0; login < 2; ++login) {
            EXPECT_TRUE(LogIn());
            EXPECT_EQ(LocalProfile().CurGold(), 4321);
            EXPECT_THAT(RecordNames(ToJson(*Stores().GetUserBattleData().GetInfos())),
                        testing::ElementsAre("first", "mine", "theirs"));
        }
        // Two keys are kept, yet the message is expected once for each login, not once for each
        // key.
        EXPECT_EQ(game->Logged(ServerDataManager::kKeptOnDevice), 2) << "told at each login";
        EXPECT_THAT(RecordNames(OnServer("UserBattleRecordInfo")), testing::ElementsAre("first", "theirs"));
        EXPECT_EQ(platform::FromJson<UserInfo>(OnServer("UserInfo"))->CurGold(), 0);
    }
    // The proxy is gone by now and nobody logs in again: the outbox has to send what it kept on
    // its own within this time.
    game->Wait(70);
    EXPECT_EQ(platform::FromJson<UserInfo>(OnServer("UserInfo"))->CurGold(), 4321);
    EXPECT_THAT(RecordNames(OnServer("UserBattleRecordInfo")),
                testing::ElementsAre("first", "mine", "theirs"));
    EXPECT_THAT(Outbox::Get().Unsent(uid), testing::IsEmpty());
    game->TakeFaults();
}

TEST_F(LoginTest, ANewPlayerRegistersAndIsCountedOnceADay) {
    Start();
    // A setting from before the registration, which must be gone after it.
    platform::Prefs().SetInt("Leftover", 1);
    ASSERT_TRUE(LogIn());
    // The marker holds the UID as a bare number, without quotes.
    EXPECT_EQ(OnServer("Data"), "{\"UID\":" + platform::Device::Current().Id() + "}");
    EXPECT_EQ(OnServer("UserGyroSkinInfo"), R"({"InfosList":[{"ID":1,"Count":-1}]})");
    EXPECT_EQ(OnServer("UserGyroInfo"), R"({"Count":0,"ItemIdList":[]})");
    EXPECT_THAT(OnServer("UserInfo"), HasSubstr(R"("NickName":"游 客")"));
    EXPECT_EQ(LocalProfile().DesignAmount(), 3);
    EXPECT_FALSE(platform::Prefs().HasKey("Leftover"));
    EXPECT_EQ(game->Logged(platform::Settings().sign_suffix), 0);

    // Four differs from the daily ten, so the loop can tell a kept count from a renewed one. An
    // hour on, it is still day 1 and the 4 stays; the skip of 12 hours reaches day 2 and the count
    // is 10.
    LocalProfile().CanOpenBoxAmount = 4;
    UserDataManager::Instance().SaveAllDatas();
    for (const auto& [hours, days, unlocks] : {std::tuple{1, 1, 4}, {12, 2, 10}}) {
        Start();
        game->Skip(hours);
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(LocalProfile().GameTimeDay, days);
        EXPECT_EQ(LocalProfile().CanOpenBoxAmount, unlocks);
    }
}

TEST_F(LoginTest, AReinstallGetsEverythingBack) {
    SavedPlayer player = Veteran(50);
    for (int i = 0; i < 50; ++i) {
        player.battles.Add(std::make_shared<UserBattleRecordInfo>());
        player.battles.InfosList.back()->E_Name = fmt::format("陪练怒目金刚{}", i);
        player.battles.InfosList.back()->Time = "03/10 12:00:00";
    }
    player.Install(DataDir());
    // The server starts out empty, so all that comes back has been through the game's own uploads.
    std::filesystem::remove(DataDir() / "server.db");
    Start();
    ASSERT_TRUE(LogIn());
    Quit();

    // Only the game's own files go. The server's database lies beside this folder and stays, as it
    // would for a player who reinstalls.
    std::filesystem::remove_all(DataDir() / "GameData");
    Start();
    ASSERT_TRUE(LogIn());
    ExpectToHold(player);
    // No login this time: what the merge brought back must have been saved on the device too.
    Start();
    ExpectToHold(player);
}

// Only a marker that is not there, or blanked by a deletion, makes a new player: after a reinstall, a
// spoiled one would have the fresh local records overwrite every key.
TEST_F(LoginTest, AReinstallWithASpoiledMarkerStillGetsEverythingBack) {
    const SavedPlayer player = Veteran(3);
    for (const char* marker : {R"({"UID":""})", R"({"UID":[1]})", "{}", "[]", "7", R"("x")"}) {
        SCOPED_TRACE(marker);
        // Takes the server's database along with the local files, so each marker meets a device
        // with no records and a server with nothing left from the round before.
        std::filesystem::remove_all(DataDir());
        player.InstallOnServer(DataDir());
        ServerOf(DataDir()).Set(SavedPlayer::kUid, "Data", marker);
        Start();
        ASSERT_TRUE(LogIn());
        ExpectToHold(player);
        // Had the player been taken for a new one, this key would no longer hold the veteran's
        // gyro.
        EXPECT_EQ(OnServer("UserGyroInfo_1"), ToJson(*player.gyros.Find(1)));
        Quit();
    }
}

TEST_F(LoginTest, AFailedMergeLosesNothingOnEitherSide) {
    const SavedPlayer player = Veteran(8);
    player.InstallOnServer(DataDir());
    Start();
    FaultyProxy proxy;
    // First on a fresh install, whose defaults must not reach the server, then with all the local records.
    for (const bool has_local_records : {false, true}) {
        for (const Fault fault : {Fault::Fail, Fault::Reject, Fault::Garbage}) {
            // The marker, the profile, one gyro of the first four, which are fetched together, and
            // the last gyro: a fault early, midway and at the very end of the merge.
            for (const char* key :
                 {"key=Data&", "key=UserInfo&", "key=UserGyroInfo_2&", "key=UserGyroInfo_8&"}) {
                SCOPED_TRACE(fmt::format("{} with fault {}", key, static_cast<int>(fault)));
                // Clears the spoiled key of the round before, so that a single key is at fault in
                // each login.
                proxy.Heal();
                proxy.Spoil(key, fault);
                EXPECT_FALSE(LogIn());
                if (has_local_records) ExpectToHold(player);
                EXPECT_EQ(OnServer("UserInfo"), ToJson(player.profile));
            }
        }
        proxy.Heal();
        // Calls the merge directly, because LogIn would go on to EachLoginInit and SaveAllData,
        // and the test ends by expecting no uploads. The records that this merge brings in are the
        // local ones of the second pass.
        UserDataManager::Instance().LoadServerData();
        game->UntilGone("LoadingView");
        ExpectToHold(player);
    }
    EXPECT_EQ(proxy.Count("type=set"), 0);
}

TEST_F(LoginTest, AFailedMergeIsNeverAnnouncedAsComplete) {
    Veteran(1).InstallOnServer(DataDir());
    ServerOf(DataDir()).Set(SavedPlayer::kUid, "UserDefineInfo", "");
    Start();
    FaultyProxy proxy;
    proxy.Spoil("key=UserInfo&", Fault::Fail);
    EXPECT_FALSE(LogIn());
    // LogIn has looked at the counter already; the wait catches a completion that comes late.
    game->Wait(5);
    EXPECT_EQ(completions, 0);
}

TEST_F(LoginTest, ASlowGyroHoldsTheLoginBack) {
    SavedPlayer player = Veteran(8);
    player.Install(DataDir());
    // Renamed after the install, so the device has the old name and the server the new one. The
    // final comparison passes only if the answer that was held back has been merged.
    player.gyros.Find(2)->Name = "改过名";
    player.InstallOnServer(DataDir());
    Start();
    FaultyProxy proxy;
    proxy.Spoil("key=UserGyroInfo_2&", Fault::Hang);
    game->reply_wait = std::chrono::milliseconds(2);
    UserDataManager::Instance().LoadServerData();
    // Gyro 8 is the last one, so its answer shows that the rest were fetched while gyro 2 hangs.
    game->Until(
        "the other gyros", [&] { return proxy.Count("key=UserGyroInfo_8&") == 1; }, 200);
    game->Wait(5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(LocalProfile().GyroAmout(), 8);

    proxy.Heal();
    // No second merge is started: the one that was waiting has to finish by itself.
    game->Until(
        "the completion", [&] { return completions == 1; }, 200);
    ExpectToHold(player);
}

TEST_F(LoginTest, GyrosAreFetchedFourAtATimeUntilFewAreLeft) {
    struct Case {
        int count;
        // The gyro whose answer is held back, the last one that is asked for meanwhile, and the first not.
        int held, last_asked, first_unasked;
    };
    // Five go one by one. Of six, the first four go together, and only the fourth is waited for.
    for (const auto& [count, held, last_asked, first_unasked] :
         {Case{5, 1, 1, 2}, Case{6, 1, 6, 0}, Case{6, 4, 4, 5}}) {
        SCOPED_TRACE(fmt::format("{} gyros, the answer for gyro {} held back", count, held));
        Veteran(count).InstallOnServer(DataDir());
        Start();
        {
            FaultyProxy proxy;
            proxy.Spoil(fmt::format("key=UserGyroInfo_{}&", held), Fault::Hang);
            game->reply_wait = std::chrono::milliseconds(2);
            UserDataManager::Instance().LoadServerData();
            game->Wait(3);
            const auto answered = [&](int id) {
                return proxy.Count(fmt::format("key=UserGyroInfo_{}&", id));
            };
            // The proxy counts no answer for the gyro that it holds back, hence the 0 for that
            // one. In the second case gyros 2 to 6 are answered while 1 hangs.
            for (int id = 1; id <= last_asked; ++id) EXPECT_EQ(answered(id), id == held ? 0 : 1) << id;
            if (first_unasked > 0) {
                EXPECT_EQ(answered(first_unasked), 0);
            }

            proxy.Heal();
            game->reply_wait = std::chrono::seconds(20);
            game->Until("the completion", [&] { return completions == 1; });
        }
        EXPECT_EQ(LocalProfile().GyroAmout(), count);
        // The fixture lives through all the cases, and the next one waits for a count of exactly
        // one.
        completions = 0;
    }
}

TEST_F(LoginTest, WhatTheServerLacksOrHasSpoiledKeepsItsLocalCopy) {
    const SavedPlayer player = Veteran(3);
    player.Install(DataDir());
    // An empty gyro, one with nothing but its ID, an empty list and text that is not JSON.
    for (const auto& [key, value] : {std::pair{"UserGyroInfo_1", ""},
                                     {"UserGyroInfo_2", R"({"ID":2})"},
                                     {"UserGlueInfo", ""},
                                     {"UserGyroSkinInfo", "{oops"}}) {
        ServerOf(DataDir()).Set(SavedPlayer::kUid, key, value);
    }
    Start();
    ASSERT_TRUE(LogIn());
    ExpectToHold(player);
    EXPECT_EQ(OnServer("UserGlueInfo"), ToJson(player.glue));
}

TEST_F(LoginTest, UnreadableFilesAreKeptAsideAndRestoredFromTheServer) {
    const SavedPlayer player = Veteran(2);
    player.Install(DataDir());
    const auto files = DataDir() / "GameData/UserData";
    platform::SaveFile(files / "UserInfo.bytes", "junk");
    // A sound file with the wrong kind of list, where the one above is no record at all.
    platform::SaveFile(files / "UserGyroData/UserGyroAllInfos.bytes",
                       platform::ReadFile(files / "UserGlueAllInfos.bytes").value());
    Start();
    UserDataManager::Instance();
    // Checked before the login, so these come from the device: two bad files must not stop the
    // others from loading.
    EXPECT_EQ(ToJson(*Stores().GetUserGyroSkinData().GetInfos()), ToJson(player.skins));
    EXPECT_EQ(ToJson(*Stores().GetUserGyroDesignData().GetInfos()), ToJson(player.designs));

    ASSERT_TRUE(LogIn());
    ExpectToHold(player);
    EXPECT_EQ(platform::ReadFile(files / "UserInfo.bytes.unreadable"), "junk");
    EXPECT_TRUE(std::filesystem::exists(files / "UserGyroData/UserGyroAllInfos.bytes.unreadable"));
}

TEST_F(LoginTest, ADeletedPlayerStartsAnew) {
    Veteran(3).Install(DataDir());
    Start();
    UserDataManager::Instance().ClearAllData();
    game->Until("the game to quit", Application::IsQuitting);
    for (const char* key : {"Data", "UserInfo", "UserGyroInfo_1", "UserGyroInfo_3", "UserGyroSkinInfo"})
        EXPECT_EQ(OnServer(key), "") << key;

    Start();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(LocalProfile().CurGold(), 0);
    EXPECT_EQ(LocalProfile().GyroAmout(), 0);
    EXPECT_EQ(OnServer("UserGyroInfo"), R"({"Count":0,"ItemIdList":[]})");
    // A deletion leaves the glue alone: the four of number 2 are still there.
    EXPECT_EQ(Stores().GetUserGlueData().GetInfoCount(2), 4);
}

TEST_F(LoginTest, ADeletionThatCannotBeSavedKeepsThePlayerAndRegistersThemAgain) {
    const SavedPlayer player = Veteran(3);
    player.Install(DataDir());
    Start();
    bool has_failed = false;
    {
        const UnwritableSaves refused(DataDir());
        UserDataManager::Instance().ClearAllData([&] { has_failed = true; });
        game->Until("the deletion to fail", [&] { return has_failed; });
        EXPECT_TRUE(game->Sees("存档失败，请检查存储空间"));
        game->Wait(1);
    }
    EXPECT_FALSE(Application::IsQuitting());
    // The server's marker is blanked before the local save fails. The next login therefore finds
    // no marker but a full set of local records, and has to upload these instead of starting anew.
    EXPECT_EQ(OnServer("Data"), "");
    ExpectToHold(player);

    ASSERT_TRUE(LogIn());
    ExpectToHold(player);
    EXPECT_EQ(OnServer("UserGyroInfo_3"), ToJson(*player.gyros.Find(3)));
}

TEST_F(LoginTest, AFailedDeletionIsNotFinishedByALaterUpload) {
    const SavedPlayer player = Veteran(3);
    player.Install(DataDir());
    Start();
    FaultyProxy proxy;
    proxy.Refuse();
    UserDataManager::Instance().ClearAllData();
    game->UntilGone("LoadingView");

    proxy.Heal();
    game->Wait(1);
    // An ordinary upload, the first after the server can be reached again. It must not carry the
    // failed deletion along.
    ServerDataRoot::Instance().GetUserData().SaveData();
    game->Until("the window to end", [&] { return completions == 1; });
    EXPECT_FALSE(Application::IsQuitting());
    ExpectToHold(player);
}

}  // namespace
}  // namespace spinwright

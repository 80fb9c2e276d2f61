// Takes the player's files out of the game's reach while it runs or before it starts: an outbox that cannot
// be read, a folder that cannot be searched, and a data folder deleted under the game.

#include <sys/stat.h>

#include <fstream>

#include "data/client/outbox.h"
#include "data/client/server_data_manager.h"
#include "data/sync/server_data_root.h"
#include "engine/engine.h"
#include "framework/constants/names.h"
#include "framework/core/wait_time_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/records/json_records.h"
#include "support/faulty_proxy.h"
#include "support/fewer_rights.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

namespace fs = std::filesystem;

class OutOfReach : public GameTest {
protected:
    OutOfReach() {
        player.profile.SetCurGold(4321);
        player.AddGyro();
        player.AddGyro(0.6f, 4, 2);
        player.AddGlue(2, 3);
    }

    const fs::path& Data() const { return options.game.device.data_dir; }
    fs::path OutboxFile() const { return Data() / "GameData/outbox.json"; }

    // An outbox that holds one upload of the player's profile with that much gold.
    std::string OutboxOfGold(int gold) const {
        UserInfo profile = player.profile;
        profile.SetCurGold(gold);
        platform::Json upload = platform::Json::Object(
            {{"uid", SavedPlayer::kUid}, {"key", "UserInfo"}, {"value", platform::ToJson(profile)}});
        platform::Json file = platform::Json::Object({{"outbox", 1}});
        platform::Json uploads = platform::Json::Array();
        uploads.Append(std::move(upload));
        file.Add("uploads", std::move(uploads));
        return file.Dump();
    }

    void ExpectToHoldThePlayer(int gold) const { player.ExpectToBeHeld(gold); }

    SavedPlayer player;
};

// An outbox that is there but cannot be read is kept aside, as a damaged one is, and a new one takes its
// place: nothing that it may hold is written over, and the outbox goes on keeping uploads.
TEST_F(OutOfReach, AnOutboxThatCannotBeReadIsSetAsideAndNeverWrittenOver) {
    const std::string kept = OutboxOfGold(777);
    std::optional<WithoutOverride> without_override;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        fs::file_type aside;
    };
    // The file that this user may not read comes last, since it may have to be skipped.
    const Case cases[] = {
        {"a file too large",
         [&](const fs::path& file) {
             platform::SaveFile(file, kept);
             fs::resize_file(file, (256 << 20) + 1);
         },
         fs::file_type::regular},
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); },
         fs::file_type::directory},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         fs::file_type::fifo},
        {"a file that may not be read",
         [&](const fs::path& file) {
             platform::SaveFile(file, kept);
             fs::permissions(file, fs::perms::none);
             without_override.emplace();
         },
         fs::file_type::regular},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.name);
        options.game.device.data_dir = folder / fmt::format("data{}", &odd - cases);
        player.Install(Data());
        odd.spoil(OutboxFile());
        if (without_override && !WithoutOverride::Works(folder / "probe")) {
            without_override.reset();
            GTEST_SKIP()
                << "Even without CAP_DAC_OVERRIDE, a file with no permissions does not keep this user "
                   "out, so an unreadable file cannot be made here";
        }
        Start();
        game->Until("StartView");
        HubPlayer::LogIn(*game);
        EXPECT_TRUE(Outbox::Get().IsOnDisk());
        Quit();
        without_override.reset();

        const fs::path aside = fs::path(OutboxFile()) += ".unreadable";
        ASSERT_EQ(fs::symlink_status(aside).type(), odd.aside);
        if (odd.aside == fs::file_type::regular) {
            std::string bytes(kept.size(), '\0');
            std::ifstream(aside, std::ios::binary).read(bytes.data(), kept.size());
            EXPECT_EQ(bytes, kept) << "what the file held is kept";
        }
        // The login's uploads have gone through a new outbox, now empty.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(OutboxFile())));
        EXPECT_TRUE(platform::Json::Parse(platform::ReadFile(OutboxFile()).value())["uploads"].IsArray());
    }
}

// An outbox that can be neither read nor set aside, in a folder that the game may not change, is set aside
// once it may be, before the first upload is written in its place.
TEST_F(OutOfReach, AnOutboxThatCouldNotBeSetAsideIsSetAsideBeforeItIsWritten) {
    const std::string kept = OutboxOfGold(777);
    player.Install(Data());
    platform::SaveFile(OutboxFile(), kept);
    fs::resize_file(OutboxFile(), (256 << 20) + 1);
    const fs::path game_data = OutboxFile().parent_path();
    {
        const WithoutOverride without_override;
        if (!WithoutOverride::Works(folder / "probe")) GTEST_SKIP() << WithoutOverride::kSkip;
        fs::permissions(game_data, fs::perms::owner_read | fs::perms::owner_exec);
        Start();
        game->Until("StartView");
        EXPECT_FALSE(Outbox::Get().IsOnDisk());
        fs::permissions(game_data, fs::perms::owner_all);
    }
    HubPlayer::LogIn(*game);
    EXPECT_TRUE(Outbox::Get().IsOnDisk());
    Quit();
    const fs::path aside = fs::path(OutboxFile()) += ".unreadable";
    ASSERT_TRUE(fs::is_regular_file(aside)) << "the file that could not be read is written over";
    std::string bytes(kept.size(), '\0');
    std::ifstream(aside, std::ios::binary).read(bytes.data(), kept.size());
    EXPECT_EQ(bytes, kept) << "what the file held is kept";
    EXPECT_TRUE(platform::Json::Parse(platform::ReadFile(OutboxFile()).value())["uploads"].IsArray());
}

// With an upload in the outbox and a folder of the player's files that cannot be searched, the title screen
// tries to read the profile for the courier on its growing timer, not on every frame.
TEST_F(OutOfReach, TheCourierTriesAProfileThatCannotBeReadOnItsTimer) {
    player.Install(Data());
    platform::SaveFile(OutboxFile(), OutboxOfGold(4321));
    const fs::path user_data = Data() / "GameData/UserData";
    {
        const WithoutOverride without_override;
        if (!WithoutOverride::Works(folder / "probe")) GTEST_SKIP() << WithoutOverride::kSkip;
        fs::permissions(user_data, fs::perms::owner_read | fs::perms::owner_write);
        Start();
        game->Until("StartView");
        game->Until("存档失败，请检查存储空间");
        Picture("CourierUnsearchable");
        // Tries at once, after 4 s and after 12 s.
        game->Wait(13);
        const int tries = game->Logged("Cannot tell whether " + (user_data / "UserInfo.bytes").string());
        EXPECT_GE(tries, 1);
        EXPECT_LE(tries, 3);
        fs::permissions(user_data, fs::perms::owner_all);
    }
    HubPlayer::LogIn(*game);
    ExpectToHoldThePlayer(4321);
    game->Until("the outbox to be sent", [] { return Outbox::Get().IsEmpty(); });
}

// The same while the newest value of a key waits to go once more over a copy that the network may still
// deliver late: a restore of a backup, which lets every store go, has found the folder unsearchable.
TEST_F(OutOfReach, TheCourierTriesAProfileThatCannotBeReadOnItsTimerWhileALateCopyIsDue) {
    player.Install(Data());
    Start(kEmptyScene);
    const std::string uid = ServerDataManager::UID();
    FaultyProxy proxy;
    proxy.Spoil("key=GyroMain&value=old", FaultyProxy::Fault::Late);
    const auto upload = [&](const char* value) {
        const TaskHandle sent = WaitTimeManager::StartCoroutine(
            ServerDataManager::SaveDataToServer(uid, ServerKey::GyroMain, value));
        game->Until("the upload", [&] { return !sent.IsRunning(); });
    };
    // No answer, and then a try that the server takes: the value goes once more when the late copy may land.
    upload("old");
    game->Wait(6);
    ASSERT_EQ(ServerOf(Data()).Get(uid, ServerKey::GyroMain), "old");
    const fs::path user_data = Data() / "GameData/UserData";
    {
        const WithoutOverride without_override;
        if (!WithoutOverride::Works(folder / "probe")) GTEST_SKIP() << WithoutOverride::kSkip;
        fs::permissions(user_data, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THROW(UserDataRoot::Instance().ReloadAllData(), platform::FileError);
        const std::string read = "Cannot tell whether " + (user_data / "UserInfo.bytes").string();
        const int before = game->Logged(read);
        // The value is due some 70 s after the first try; then it is tried at once, after 4 s and after 12 s.
        game->Wait(80);
        const int tries = game->Logged(read) - before;
        EXPECT_GE(tries, 1);
        EXPECT_LE(tries, 3);
        fs::permissions(user_data, fs::perms::owner_all);
    }
    proxy.Release();
    game->Until(
        "the outbox to be sent", [] { return Outbox::Get().IsEmpty(); }, 120);
    EXPECT_EQ(ServerOf(Data()).Get(uid, ServerKey::GyroMain), "old");
    game->TakeFaults();
}

// The whole data folder is deleted while the game runs. It is made again and locked, and everything the game
// holds is saved there: the account, the preferences, the records and the built-in server's database, so
// that closing the window has nothing to ask and the next start finds the player as they were.
TEST_F(OutOfReach, ADataFolderDeletedUnderTheGameIsMadeAgainFromWhatTheGameHolds) {
    player.Install(Data());
    Start();
    game->Until("StartView");
    HubPlayer::ReachHub(*game);
    const std::string id = platform::Device::Current().Id();
    ExpectToHoldThePlayer(4321);

    // Twice, since a folder made again may go the same way.
    int deletions = 0;
    for (const int gold : {5000, 6000}) {
        SCOPED_TRACE(gold);
        ++deletions;
        fs::remove_all(Data());
        LocalProfile().SetCurGold(gold);
        platform::Prefs().SetFloat("MusicValue", gold / 10000.0f);
        // Found within a second, with nothing saved meanwhile.
        game->Wait(1.5f);
        EXPECT_TRUE(fs::is_regular_file(Data() / "GameData/UserData/UserInfo.bytes"));
        EXPECT_TRUE(fs::is_regular_file(Data() / "preferences.json"));
        // As a screen does it: the store is saved, and the key uploaded.
        UserDataRoot::Instance().GetUserData().SaveInfos();
        ServerDataRoot::Instance().GetUserData().SaveData();
        HubPlayer::Visit(*game, "ShopTog", SceneNameDefine::ShopScene);
        game->Wait(2);
        EXPECT_FALSE(game->Sees("存档失败，请检查存储空间"));
        EXPECT_EQ(game->Logged("has been deleted since the game started; it is made again"), deletions);
        EXPECT_EQ(platform::ReadFile(Data() / "device_id"), id + "\n");
        HubPlayer::Return(*game, "ReturnBtn");
    }
    // Once more, just before the window is closed, and nothing asks the server anything after.
    fs::remove_all(Data());
    game->Close();
    EXPECT_TRUE(Application::IsQuitting()) << "nothing is kept nowhere";
    Quit();
    EXPECT_EQ(platform::ReadFile(Data() / "device_id"), id + "\n");

    EXPECT_EQ(
        platform::Json::Parse(platform::ReadFile(Data() / "preferences.json").value())["floats"]["MusicValue"]
            .AsFloat(),
        0.6f);
    EXPECT_EQ(platform::FromJson<UserInfo>(ServerOf(Data()).Get(SavedPlayer::kUid, "UserInfo"))->CurGold(),
              6000);
    // The stores that the game had read are in the files again; the login brings the others back from the
    // server.
    Start();
    game->Until("StartView");
    EXPECT_EQ(LocalProfile().CurGold(), 6000);
    HubPlayer::LogIn(*game);
    ExpectToHoldThePlayer(6000);
}

// A friends' server's settings.json belongs to the folder as much as the account does. Written as a player
// writes one, with spaces and keys in an order of their own, it comes back byte for byte when the folder is
// deleted under the game and made again, and the next start plays on that server, not on the built-in one.
TEST_F(OutOfReach, ADataFolderMadeAgainHoldsTheSettingsThatTheGameStartedWith) {
    const fs::path shared = folder / "server";
    player.InstallOnServer(shared);
    player.Install(Data());
    const ServerProcess server(shared);
    const platform::Json given = platform::Json::Parse(platform::ReadFile(server.SettingsFile()).value());
    const std::string settings = fmt::format(
        "{{\n  \"server_port\" : {},\n  \"server_host\" : \"127.0.0.1\",\n\n  \"sign_prefix\" : \"{}\", "
        "\"sign_suffix\" : \"{}\"\n}}\n",
        server.Port(), given["sign_prefix"].AsText(), given["sign_suffix"].AsText());
    platform::SaveFile(Data() / "settings.json", settings);
    Start();
    HubPlayer::ReachHub(*game);

    fs::remove_all(Data());
    game->Wait(1.5f);
    EXPECT_EQ(platform::ReadFile(Data() / "settings.json"), settings);
    Quit();

    Start();
    EXPECT_EQ(platform::Settings().server_port, server.Port());
    HubPlayer::ReachHub(*game);
    LocalProfile().SetCurGold(5000);
    UserDataRoot::Instance().GetUserData().SaveInfos();
    ServerDataRoot::Instance().GetUserData().SaveData();
    game->Wait(1);
    EXPECT_EQ(platform::FromJson<UserInfo>(ServerOf(shared).Get(SavedPlayer::kUid, "UserInfo"))->CurGold(),
              5000);
}

// The server cannot take the profile's upload, so only the outbox holds it. The folder is deleted and the
// game quits at once, before the device has looked again, by the window's close or by the network dialog's
// way out, which asks nothing: the quit makes the folder again before it saves, and the next login sends what
// the outbox held.
TEST_F(OutOfReach, ADeletionJustBeforeAQuitLosesNothingThatTheOutboxHeld) {
    struct Case {
        const char* quit;
        std::function<void()> ready, go;
    };
    const Case cases[] = {
        {"the window's close", [] {},
         [&] {
             game->Close();
             EXPECT_TRUE(Application::IsQuitting());
         }},
        {"the network dialog",
         [&] {
             platform::Device::Current().OverrideReachability(platform::Reachability::None);
             game->Tap("ShopTog");
             game->Until("网络连接失败");
         },
         [&] {
             game->Tap("CancelBtn");
             EXPECT_TRUE(Application::IsQuitting());
         }},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.quit);
        options.game.device.data_dir = folder / fmt::format("data{}", &way - cases);
        player.Install(Data());
        Start();
        HubPlayer::ReachHub(*game);
        {
            FaultyProxy proxy;
            proxy.Spoil("key=UserInfo&value", FaultyProxy::Fault::Fail);
            LocalProfile().SetCurGold(7000);
            UserDataRoot::Instance().GetUserData().SaveInfos();
            ServerDataRoot::Instance().GetUserData().SaveData();
            game->Wait(0.2f);
            ASSERT_FALSE(Outbox::Get().IsEmpty());
            way.ready();
            fs::remove_all(Data());
            way.go();
        }
        Quit();
        const platform::Json kept = platform::Json::Parse(platform::ReadFile(OutboxFile()).value_or("{}"));
        ASSERT_EQ(kept["uploads"].Items().size(), 1u);
        EXPECT_EQ(platform::FromJson<UserInfo>(kept["uploads"][0]["value"].AsText())->CurGold(), 7000);

        Start();
        HubPlayer::ReachHub(*game);
        EXPECT_EQ(LocalProfile().CurGold(), 7000);
        EXPECT_EQ(
            platform::FromJson<UserInfo>(ServerOf(Data()).Get(SavedPlayer::kUid, "UserInfo"))->CurGold(),
            7000);
        Quit();
    }
}

}  // namespace
}  // namespace spinwright

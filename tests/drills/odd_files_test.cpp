// Puts what a player's files should never be in their place: FIFOs, folders, loops of links, folders
// that cannot be read, and texts that are not UTF-8, then plays the real game on them.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <thread>

#include "data/stores/user_data_root.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/records/binary_records.h"
#include "platform/records/json_records.h"
#include "platform/startup_error.h"
#include "support/fewer_rights.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A game that waits for ever (a reader that waits for a FIFO's writer, a search that never ends) would hang
// the test. After the deadline this fails the test and calls `release` every second, which takes away what
// holds the game, so that the test ends.
class Watchdog {
public:
    explicit Watchdog(std::function<void()> release,
                      std::chrono::seconds deadline = std::chrono::seconds(120))
        : thread_([this, release = std::move(release), deadline] { Watch(release, deadline); }) {}
    ~Watchdog() {
        {
            const std::scoped_lock lock(mutex_);
            is_done_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Watch(const std::function<void()>& release, std::chrono::seconds deadline) {
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, deadline, [this] { return is_done_; })) return;
        ADD_FAILURE() << "The game was still waiting after " << deadline.count() << " s";
        while (!woken_.wait_for(lock, std::chrono::seconds(1), [this] { return is_done_; })) release();
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    bool is_done_ = false;
    std::thread thread_;
};

// Plays the writer of every FIFO in the folder.
std::function<void()> FifoWriters(fs::path folder) {
    return [folder = std::move(folder)] {
        std::error_code ignored;
        for (fs::recursive_directory_iterator entry(folder, ignored), end; entry != end;
             entry.increment(ignored)) {
            if (!entry->is_fifo(ignored)) continue;
            if (const int writer = open(entry->path().c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                close(writer);
        }
    };
}

// What lies under the folder: each folder, each file's bytes, and the kind of anything else. The game's own
// reader would refuse a folder that a running game has lost.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_type type = entry.symlink_status().type();
        std::ostringstream bytes;
        if (type == fs::file_type::regular) bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[entry.path()] =
            type == fs::file_type::regular ? bytes.str() : fmt::format("<{}>", static_cast<int>(type));
    }
    return contents;
}

// A game of the previous release, which locked the file `lock` in the data folder and nothing else. It holds
// that lock from a process of its own for as long as it lives.
class PreviousRelease {
public:
    explicit PreviousRelease(const fs::path& folder) {
        const std::string lock = (folder / "lock").string();
        int ready[2], stop[2];
        if (pipe(ready) != 0 || pipe(stop) != 0) throw std::system_error(errno, std::generic_category());
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(stop[1]);
            const int file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            const char locked = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            char ignored;
            if (write(ready[1], &locked, 1) == 1) (void)!read(stop[0], &ignored, 1);
            _exit(0);
        }
        close(ready[1]);
        close(stop[0]);
        char locked = 'n';
        is_locked_ = read(ready[0], &locked, 1) == 1 && locked == 'y';
        close(ready[0]);
        stop_ = stop[1];
    }
    ~PreviousRelease() {
        close(stop_);
        waitpid(child_, nullptr, 0);
    }
    PreviousRelease(const PreviousRelease&) = delete;
    PreviousRelease& operator=(const PreviousRelease&) = delete;

    // Whether it could lock the file, and so start.
    bool HasStarted() const { return is_locked_; }

private:
    pid_t child_ = -1;
    int stop_ = -1;
    bool is_locked_ = false;
};

enum class Odd { Fifo, Folder, LinkLoop, NotUtf8 };

class OddFiles : public GameTest {
protected:
    OddFiles() {
        player.profile.NickName = "夜市";
        player.profile.SetCurGold(4321);
        player.AddGyro();
        player.AddGyro(0.6f, 4, 2);
        player.AddSkin(7, 2);
        player.AddGlue(2, 3);
        player.AddBox(1, 0);
    }

    const fs::path& Data() const { return options.game.device.data_dir; }
    fs::path GameData() const { return Data() / "GameData"; }

    // Puts the odd thing in the file's place.
    void MakeOdd(const fs::path& file, Odd odd) const {
        fs::remove(file);
        switch (odd) {
            case Odd::Fifo: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
            case Odd::Folder: fs::create_directory(file); break;
            case Odd::LinkLoop: fs::create_symlink(file.filename(), file); break;
            case Odd::NotUtf8: {
                // The writer never writes such a text, so it is put into the stream by hand: an overlong
                // slash, a surrogate and a byte above U+10FFFF.
                UserInfo profile = player.profile;
                profile.NickName = "~~~~~~~~~";
                std::string bytes = platform::ToBinary(profile);
                bytes.replace(bytes.find("\x09~~~~~~~~~"), 10, "\x09\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80");
                platform::SaveFile(file, bytes);
                break;
            }
        }
    }

    void ExpectToHoldThePlayer() const { player.ExpectToBeHeld(4321); }

    SavedPlayer player;
};

TEST_F(OddFiles, WhatIsNoFileIsSetAsideAndTheServerBringsTheRecordsBack) {
    player.Install(Data());
    std::vector<std::pair<fs::path, Odd>> odd_files;
    for (const auto& entry : fs::recursive_directory_iterator(GameData())) {
        if (entry.path().extension() != ".bytes") continue;
        const bool is_profile = entry.path().filename() == "UserInfo.bytes";
        const auto odd = is_profile ? Odd::NotUtf8 : static_cast<Odd>(odd_files.size() % 3);
        odd_files.emplace_back(entry.path(), odd);
    }
    ASSERT_EQ(odd_files.size(), 8u);
    for (const auto& [file, odd] : odd_files) MakeOdd(file, odd);
    MakeOdd(Data() / "preferences.json", Odd::Fifo);

    const Watchdog watchdog(FifoWriters(Data()));
    Start();
    game->Until("StartView");
    HubPlayer::LogIn(*game);
    ExpectToHoldThePlayer();
    constexpr fs::file_type kKept[] = {fs::file_type::fifo, fs::file_type::directory, fs::file_type::symlink,
                                       fs::file_type::regular};
    for (const auto& [file, odd] : odd_files) {
        EXPECT_EQ(fs::symlink_status(fs::path(file) += ".unreadable").type(), kKept[static_cast<int>(odd)])
            << file;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file << " was saved anew";
    }
    Quit();
    EXPECT_NO_THROW(platform::Json::Parse(platform::ReadFile(Data() / "preferences.json").value()));

    // The files that were saved anew are sound.
    Start();
    ExpectToHoldThePlayer();
}

TEST_F(OddFiles, AFifoInPlaceOfTheAccountOrTheSettingsStopsTheStartInOneLine) {
    const Watchdog watchdog(FifoWriters(folder.Path()));
    int round = 0;
    for (const char* name : {"device_id", "settings.json"}) {
        SCOPED_TRACE(name);
        options.game.device.data_dir = folder / fmt::format("data{}", ++round);
        fs::create_directories(Data());
        MakeOdd(Data() / name, Odd::Fifo);
        EXPECT_THAT([&] { Start(); },
                    testing::ThrowsMessage<platform::StartupError>(
                        AllOf(HasSubstr(name), HasSubstr("not a regular file"), Not(HasSubstr("\n")))));
        EXPECT_TRUE(fs::is_fifo(Data() / name)) << "the player's own file is left as it was";
    }
}

TEST_F(OddFiles, AFolderThatCannotBeUsedFailsTheLoginInOneLineAndLetsThePlayerTryAgain) {
    player.Install(Data());
    const fs::path gyro_folder = GameData() / "UserData/UserGyroData",
                   kept = fs::path(gyro_folder) += ".kept";
    std::optional<WithoutOverride> without_override;
    struct Case {
        const char* name;
        std::function<void()> spoil, mend;
        const char* reason;
    };
    // The unreadable folder comes last, since it may have to be skipped.
    const Case cases[] = {
        {"a loop of links for a folder",
         [&] {
             fs::rename(gyro_folder, kept);
             fs::create_symlink(gyro_folder.filename(), gyro_folder);
         },
         [&] {
             fs::remove(gyro_folder);
             fs::rename(kept, gyro_folder);
         },
         "UserGyroData: Too many levels of symbolic links"},
        {"a file for GameData",
         [&] {
             fs::rename(GameData(), Data() / "GameData.kept");
             platform::SaveFile(GameData(), "");
         },
         [&] {
             fs::remove(GameData());
             fs::rename(Data() / "GameData.kept", GameData());
         },
         "GameData: it is not a folder"},
        {"an unreadable GameData",
         [&] {
             without_override.emplace();
             fs::permissions(GameData(), fs::perms::none);
         },
         [&] { fs::permissions(GameData(), fs::perms::owner_all); }, "GameData: Permission denied"},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.name);
        odd.spoil();
        if (without_override && !WithoutOverride::Works(folder / "probe")) {
            odd.mend();
            without_override.reset();
            GTEST_SKIP() << "Even without CAP_DAC_OVERRIDE, a folder with no permissions does not keep this "
                            "user out, so an unreadable folder cannot be made here";
        }
        Start();
        game->Until("StartView");
        game->Wait(1.2f);
        game->Tap("StartBtn");
        game->Until("登录失败");
        Picture(fmt::format("LoginRefused{}", &odd - cases));
        EXPECT_EQ(game->Logged(std::string("Cannot use the folder ") + GameData().string()), 1);
        EXPECT_EQ(game->Logged(odd.reason), 1);
        // Nor can the player be deleted, and the start button has to stay.
        game->Tap("DealBackBtn");
        game->Tap("DeleteBtn");
        EXPECT_EQ(game->Logged(odd.reason), 2);
        game->Tap("DealBackDialog/CloseBtn");

        odd.mend();
        HubPlayer::LogIn(*game);
        ExpectToHoldThePlayer();
        Quit();
        without_override.reset();
    }
}

TEST_F(OddFiles, AFolderThatCannotBeSearchedAfterTheLoginLookedEndsInTheRedToastAndKeepsThePlayer) {
    player.Install(Data());
    if (!WithoutOverride::WorksHere(folder / "probe")) GTEST_SKIP() << WithoutOverride::kSkip;
    const fs::path user_data = GameData() / "UserData";
    const auto mend = [user_data] { fs::permissions(user_data, fs::perms::owner_all); };
    Start();
    game->Until("StartView");
    game->Wait(1.2f);
    // The deletion looks at the folders before it asks the server, and saves and reads them after.
    game->Tap("DealBackBtn");
    game->Tap("DeleteBtn");
    {
        const WithoutOverride without_override;
        const Watchdog watchdog(mend, std::chrono::seconds(60));
        fs::permissions(user_data, fs::perms::owner_read | fs::perms::owner_write);
        game->Until("存档失败，请检查存储空间");
        game->Until("the deletion to fail",
                    [&] { return game->Logged("could not be saved, and is kept") == 1; });
        Picture("DeletionUnsearchable");
        game->Tap("DealBackDialog/CloseBtn");
        EXPECT_TRUE(game->Sees("StartBtn"));
    }
    mend();
    // The calendar, which nothing had read, is the first store that the deletion could not read, and so it
    // emptied none.
    EXPECT_EQ(game->Logged("Cannot tell whether " + (user_data / "UserSignInInfo.bytes").string() +
                           " exists: Permission denied"),
              1);
    EXPECT_FALSE(Application::IsQuitting());

    HubPlayer::LogIn(*game);
    ExpectToHoldThePlayer();
    for (const auto& entry : fs::recursive_directory_iterator(GameData()))
        EXPECT_THAT(entry.path().string(), Not(HasSubstr(".unreadable")));
}

// One store refuses the deletion's write after the others have saved theirs: the player stays whole, in
// memory and in the files.
TEST_F(OddFiles, ADeletionThatOneStoreCannotSaveKeepsThePlayerWhole) {
    player.Install(Data());
    Start();
    game->Until("StartView");
    game->Wait(1.2f);
    // The calendar is saved last of the stores that a deletion empties. A folder where its draft goes
    // refuses the write, even to root.
    const fs::path draft = UserDataRoot::Instance().GetUserSignInData().GetFilePath() + ".tmp";
    fs::create_directories(draft / "kept");
    game->Tap("DealBackBtn");
    game->Tap("DeleteBtn");
    game->Until("存档失败，请检查存储空间");
    game->Until("the deletion to fail", [&] { return game->Logged("could not be saved, and is kept") == 1; });
    Picture("DeletionPartlySaved");
    game->Tap("DealBackDialog/CloseBtn");
    EXPECT_FALSE(Application::IsQuitting());
    ExpectToHoldThePlayer();
    Quit();

    fs::remove_all(draft);
    Start(kEmptyScene);
    ExpectToHoldThePlayer();
    // The server, which took the deletion, gets the player back from the files.
    Start();
    HubPlayer::LogIn(*game);
    ExpectToHoldThePlayer();
}

// Files put in place under a running game, as a restore of a backup does, are read again. Where one folder
// cannot be read, no store keeps its old record to save over the new file: every store lets go first.
TEST_F(OddFiles, ReadingTheFilesAgainLeavesNoOldRecordToSaveOverANewFile) {
    player.Install(Data());
    if (!WithoutOverride::WorksHere(folder / "probe")) GTEST_SKIP() << WithoutOverride::kSkip;
    Start();
    HubPlayer::ReachHub(*game);
    ExpectToHoldThePlayer();
    SavedPlayer restored = player;
    restored.glue = {};
    restored.AddGlue(2, 8);
    const fs::path backup = folder / "backup";
    restored.Install(backup);
    fs::copy(backup / "GameData", GameData(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    const fs::path gyros = GameData() / "UserData" / "UserGyroData";
    const auto mend = [gyros] { fs::permissions(gyros, fs::perms::owner_all); };
    {
        const WithoutOverride without_override;
        const Watchdog watchdog(mend, std::chrono::seconds(60));
        fs::permissions(gyros, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THROW(UserDataRoot::Instance().ReloadAllData(), platform::FileError);
    }
    mend();
    UserDataRoot::Instance().SaveAllData();
    game->TakeFaults();
    Quit();
    const auto glue = platform::FromBinary<UserGlueAllInfos>(
        *platform::ReadFile(GameData() / "UserData" / "UserGlueAllInfos.bytes"));
    ASSERT_TRUE(glue);
    EXPECT_EQ(platform::ToJson(*glue), platform::ToJson(restored.glue));
}

// The result of the program, with what it wrote.
std::pair<int, std::string> RunProgram(const std::string& command) {
    std::FILE* output = popen((command + " </dev/null 2>&1").c_str(), "r");
    std::string said;
    char block[512];
    while (const std::size_t count = std::fread(block, 1, sizeof block, output)) said.append(block, count);
    const int status = pclose(output);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

TEST_F(OddFiles, TheFolderStaysLockedWhateverHappensToTheLockFile) {
    Start(kEmptyScene);
    const std::string second_game =
        fmt::format("timeout 60 '{}' --data-dir '{}'",
                    (platform::ProgramFolder() / "spinwright-drive").string(), Data().string());
    const fs::path lock = Data() / "lock";
    const std::pair<const char*, std::function<void()>> deeds[] = {
        {"none", [] {}},
        {"deleted", [&] { fs::remove(lock); }},
        {"replaced", [&] { platform::SaveFile(lock, ""); }},
        {"replaced by a FIFO", [&] { MakeOdd(lock, Odd::Fifo); }},
    };
    for (const auto& [deed, do_it] : deeds) {
        SCOPED_TRACE(deed);
        do_it();
        const auto [status, said] = RunProgram(second_game);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(said, "spinwright-drive: 另一个游戏正在使用数据文件夹 " + Data().string() + "\n");
    }
    Quit();
    EXPECT_EQ(RunProgram(second_game).first, 0) << "the lock went with the first game";
}

TEST_F(OddFiles, AGameOfThePreviousReleaseAndOneOfThisKeepEachOtherOut) {
    fs::create_directories(Data());
    {
        const PreviousRelease older(Data());
        ASSERT_TRUE(older.HasStarted());
        EXPECT_THAT([&] { Start(kEmptyScene); },
                    testing::ThrowsMessage<platform::StartupError>(
                        testing::StrEq("另一个游戏正在使用数据文件夹 " + Data().string())));
    }
    Start(kEmptyScene);
    EXPECT_FALSE(PreviousRelease(Data()).HasStarted());
    Quit();
    EXPECT_TRUE(PreviousRelease(Data()).HasStarted());
}

TEST_F(OddFiles, AFolderPutInPlaceOfTheDataFolderUnderARunningGameIsLeftAsItWas) {
    SavedPlayer neighbour("ab5c0000112233445566778899aabbcc");
    neighbour.profile.NickName = "邻居";
    neighbour.profile.SetCurGold(77);
    const fs::path kept = folder / "kept", others = folder / "others";
    neighbour.Install(others);
    player.Install(Data());
    struct Way {
        const char* name;
        std::function<void()> swap, undo;
    };
    const Way ways[] = {
        {"another player's folder",
         [&] {
             fs::rename(Data(), kept);
             fs::rename(others, Data());
         },
         [&] {
             fs::rename(Data(), others);
             fs::rename(kept, Data());
         }},
        // A second game may start on the copy, which the first must not then overwrite.
        {"a copy of the folder",
         [&] {
             fs::rename(Data(), kept);
             fs::copy(kept, Data(), fs::copy_options::recursive);
         },
         [&] {
             fs::remove_all(Data());
             fs::rename(kept, Data());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Start();
        game->Until("StartView");
        HubPlayer::ReachHub(*game);
        way.swap();
        const auto contents = Contents(Data());

        // A scene switch saves every store, and the shop reads one for the first time. The preferences are
        // saved within a second.
        LocalProfile().SetCurGold(5000);
        platform::Prefs().SetFloat("MusicValue", 0.5f);
        HubPlayer::Visit(*game, "ShopTog", SceneNameDefine::ShopScene);
        EXPECT_TRUE(game->Sees("存档所在的文件夹已被移走或替换，之后的进度不会再保存到本机"));
        Picture(fmt::format("FolderReplaced{}", &way - ways));
        game->Wait(6);
        HubPlayer::Return(*game, "ReturnBtn");
        EXPECT_FALSE(game->Sees("存档所在的文件夹已被移走或替换，之后的进度不会再保存到本机"));
        EXPECT_TRUE(game->Sees("存档失败，请检查存储空间"));
        EXPECT_EQ(game->Logged("has been moved away or replaced since the game started"), 1);
        EXPECT_EQ(game->Logged("preferences.json: the data folder is no longer the one"), 1);
        EXPECT_EQ(LocalProfile().CurGold(), 5000) << "the game plays on from memory";
        // What the game showed is kept nowhere that the next start would look.
        game->Close();
        game->Until("存档失败，退出将丢失未保存的进度。仍要退出？");
        game->Wait(0.4f);
        Picture(fmt::format("FolderReplacedClose{}", &way - ways));
        game->Close();
        EXPECT_TRUE(Application::IsQuitting());
        Quit();
        EXPECT_EQ(Contents(Data()), contents);
        way.undo();
    }
    // Each player finds their own.
    Start();
    ExpectToHoldThePlayer();
    Quit();
    options.game.device.data_dir = others;
    Start();
    EXPECT_EQ(LocalProfile().NickName, "邻居");
    EXPECT_EQ(LocalProfile().CurGold(), 77);
    EXPECT_EQ(UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList.size(), 0u);
}

}  // namespace
}  // namespace spinwright

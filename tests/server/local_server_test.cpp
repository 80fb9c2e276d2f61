/*
 * Runs the whole game against a local server whose database file has been spoiled, locked or
 * crowded, and checks what the player still finds after logging in. A test installs a SavedPlayer
 * into the data folder, prepares the files there, and only then calls Start, since that is when
 * the server meets them. What the server holds is then compared with the SavedPlayer that the test
 * kept in memory, or with files set aside under names ending in ".unreadable".
 */
#include <sys/stat.h>

#include "data/data_test.h"
#include "harness/connection.h"
#include "platform/files.h"
#include "platform/startup_error.h"
#include "server/player_database.h"
#include "server/sqlite.h"

namespace spinwright {
namespace {

using platform::ToJson;
using testing::HasSubstr;

class LocalServerTest : public DataTest {
protected:
    std::filesystem::path Database() const { return DataDir() / LocalServer::kDatabaseName; }
};

TEST_F(LocalServerTest, ADamagedDatabaseIsKeptAsideAndTheLoginFillsANewOne) {
    SavedPlayer player;
    player.profile.SetCurGold(4321);
    player.AddGyro();
    player.AddGyro();
    player.AddGlue(2, 4);
    // These are text that is no database, a real database with a foreign table, a folder, a pipe,
    // a link to a device and a link to nothing. A plain read would wait on the pipe for a writer,
    // and would find no end to /dev/zero.
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [](const auto& file) {
            platform::SaveFile(file, "not a database, but long enough to look like one");
        },
        [](const auto& file) { server::Sqlite(file).Run("CREATE TABLE notes (text TEXT)"); },
        [](const auto& file) { std::filesystem::create_directory(file); },
        [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
        [](const auto& file) { std::filesystem::create_symlink("/nowhere/server.db", file); },
    };
    // The trace counts from 1, so a failure under 3 belongs to the folder.
    for (int number = 0; const auto& damage : damages) {
        SCOPED_TRACE(++number);
        player.Install(DataDir());
        // With the installed database gone, the gold, gyros and glue found on the server below
        // have to come from the game's own saves.
        std::filesystem::remove(Database());
        damage(Database());
        // status follows a link and symlink_status does not. For the link to /dev/zero they give a
        // character device and a link; for the one to /nowhere, not_found and a link.
        const auto type = std::filesystem::status(Database()).type();
        const auto link = std::filesystem::symlink_status(Database()).type();
        const auto bytes = type == std::filesystem::file_type::regular ? platform::ReadFile(Database()) : "";

        Start();
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(LocalProfile().CurGold(), 4321);
        EXPECT_EQ(ToJson(*Stores().GetUserGyroData().GetInfos()), ToJson(player.gyros));
        // The second gyro has index 1 in the list but 2 in its key.
        EXPECT_EQ(OnServer("UserGyroInfo_2"), ToJson(*player.gyros.InfosList[1]));
        EXPECT_EQ(OnServer("UserGlueInfo"), ToJson(player.glue));
        const std::filesystem::path aside = Database().string() + ".unreadable";
        // Both types have to match, which shows that a link was moved as a link. For the dangling
        // link the first check would pass even with nothing there, so the second one carries the
        // proof.
        EXPECT_EQ(std::filesystem::status(aside).type(), type);
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), link);
        if (type == std::filesystem::file_type::regular) {
            EXPECT_EQ(platform::ReadFile(aside), bytes);
        }
        Quit();
        // The next round expects the plain ".unreadable" name, so it has to be free again.
        std::filesystem::remove_all(aside);
    }
}

TEST_F(LocalServerTest, AnOddJournalAloneGoesAsideAndTheLadderStays) {
    SavedPlayer().Install(DataDir());
    for (const std::string journal : {"-wal", "-shm"}) {
        SCOPED_TRACE(journal);
        const std::string odd = Database().string() + journal;
        // The standing is written while the journal's name is still free. Finding 1234 again after
        // the login shows that the same database stayed in use.
        ServerOf(DataDir()).SetStanding({"friend", 1234, 5, 6});
        if (journal == "-wal") {
            ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(odd);
        }
        Start();
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(ServerOf(DataDir()).StandingOf("friend").score, 1234);
        EXPECT_FALSE(std::filesystem::exists(Database().string() + ".unreadable"));
        EXPECT_TRUE(std::filesystem::is_fifo(odd + ".unreadable") ||
                    std::filesystem::is_directory(odd + ".unreadable"));
        Quit();
        std::filesystem::remove_all(odd + ".unreadable");
    }
}

// SQLite finds a journal by adding a suffix to the database's own name. The set must therefore
// become server.db.unreadable2 with server.db.unreadable2-wal, and not server.db-wal.unreadable.
TEST_F(LocalServerTest, ADatabaseSetAsideTakesItsJournalsUnderNamesThatOpenTogether) {
    SavedPlayer().Install(DataDir());
    std::filesystem::remove(Database());
    // The library never opens what is not a file, nor so much as looks at its journals; a copy set aside
    // before is left alone.
    std::filesystem::create_directory(Database());
    // Each journal holds its own suffix as text, so a mix-up of the two would show below.
    for (const char* journal : {"-wal", "-journal"})
        platform::SaveFile(Database().string() + journal, journal);
    // This takes the first free name, which pushes the new copy on to ".unreadable2".
    platform::SaveFile(Database().string() + ".unreadable", "an old copy");
    Start();
    ASSERT_TRUE(LogIn());
    Quit();
    const std::string aside = Database().string() + ".unreadable2";
    EXPECT_TRUE(std::filesystem::is_directory(aside));
    for (const char* journal : {"-wal", "-journal"}) {
        EXPECT_EQ(platform::ReadFile(aside + journal), journal);
        EXPECT_FALSE(std::filesystem::exists(Database().string() + journal + ".unreadable")) << journal;
    }
    EXPECT_EQ(platform::ReadFile(Database().string() + ".unreadable"), "an old copy");
}

TEST_F(LocalServerTest, TheGameLogsInWhileACrowdFromManyAddressesFillsItsServer) {
    constexpr int kAddresses = 8, kEach = 128;
    // The crowd takes 8 * 128 = 1024 descriptors; the other 300 are room for the game and its
    // server.
    if (!MayOpen(kAddresses * kEach + 300)) GTEST_SKIP() << "Too few files may be open for the crowd";
    SavedPlayer player;
    player.profile.SetCurGold(4321);
    player.Install(DataDir());
    Start();
    // The vector keeps the connections open until the test ends, so the login has to get through
    // beside them.
    std::vector<Connection> crowd;
    for (int address = 1; address <= kAddresses; ++address) {
        const std::string from = fmt::format("127.0.1.{}", address);
        for (int i = 0; i < kEach; ++i) crowd.emplace_back(from.c_str(), platform::Settings().server_port);
    }
    ASSERT_TRUE(LogIn());
    EXPECT_THAT(OnServer("UserInfo"), HasSubstr(R"("Gold":4321)"));
}

TEST_F(LocalServerTest, ADatabaseThatAnotherProgramHoldsIsLeftAlone) {
    SavedPlayer().Install(DataDir());
    {
        // The lock lasts as long as the connection.
        server::Sqlite holder(Database());
        // In this mode SQLite keeps its locks between transactions, and BEGIN EXCLUSIVE takes them
        // at once instead of at the first write.
        holder.Run("PRAGMA locking_mode = EXCLUSIVE");
        holder.Run("BEGIN EXCLUSIVE");
        // The expected text says that another program is using the file.
        EXPECT_THAT([&] { Start(); },
                    testing::ThrowsMessage<platform::StartupError>(HasSubstr("被其他程序占用")));
    }
    EXPECT_FALSE(std::filesystem::exists(Database().string() + ".unreadable"));
    EXPECT_EQ(ServerOf(DataDir()).Get(SavedPlayer::kUid, "UserInfo"), ToJson(SavedPlayer().profile));
}

}  // namespace
}  // namespace spinwright

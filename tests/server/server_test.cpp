/*
 * Starts a real GameServer on a database in a temporary folder and talks to it over HTTP on the
 * loopback address, with the clock set to a fixed day. Set, Get, Beat and Rank build a request and
 * the text to sign for it; Call adds the signature and sends it, and Ask parses the reply as JSON.
 * Tests that need a database in another state open it directly through PlayerDatabase or Sqlite,
 * or replace the server.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/temporary_folder.h"
#include "server/game_server.h"
#include "server/player_database.h"

namespace spinwright::server {
namespace {

using platform::Json;

class ServerTest : public testing::Test {
protected:
    // The clock is shared by the whole process, so the destructor has to hand it back. The date
    // makes the current season 202703.
    ServerTest() { platform::Clock::UseVirtual(platform::Clock::ToUnix({2027, 3, 10, 12})); }
    ~ServerTest() override { platform::Clock::UseSystem(); }

    // The signature is the MD5 of the prefix, the request's values run together, and the suffix:
    // reading key K of u signs "frontugetKback". The values come separately from the target so
    // that a test can sign the wrong ones. The target needs a query already, since "&sign=" is
    // added to it.
    platform::HttpResponse Call(const std::string& target, const std::string& signed_values) {
        return http.GetBlocking(fmt::format("http://127.0.0.1:{}/qz/{}&sign={}", server->Port(), target,
                                            platform::Md5Hex("front" + signed_values + "back")));
    }
    Json Ask(const std::string& target, const std::string& signed_values) {
        return Json::Parse(Call(target, signed_values).body);
    }
    platform::HttpResponse Set(const std::string& uid, const std::string& key, const std::string& value) {
        return Call(
            "userInfo.php?type=set&uid=" + uid + "&key=" + key + "&value=" + platform::UrlEncode(value),
            uid + "set" + key);
    }
    // The reply's body is URL-encoded as a whole, so it is decoded before it is compared.
    std::string Get(const std::string& uid, const std::string& key) {
        return platform::UrlDecode(
            Call("userInfo.php?type=get&uid=" + uid + "&key=" + key, uid + "get" + key).body);
    }
    // The winner goes in as uid2 because the request says winner=2. The result is the number of
    // points that the battle moved.
    int Beat(const std::string& winner, const std::string& loser) {
        return Ask("battleResult.php?winner=2&uid1=" + loser + "&uid2=" + winner,
                   "2" + loser + winner)["score"]
            .AsInt()
            .value();
    }
    // An empty season stands for the current month. A uid without a standing gives an empty list,
    // "[]".
    Json Rank(const std::string& uid, const std::string& season = "") {
        return Ask("getSelfRank.php?uid=" + uid + "&gettime=" + season, uid)["info"];
    }

    // The order matters: the options take their path from the folder, and the server starts from
    // the options. Destruction runs the other way, so the server is gone before its folder.
    platform::TemporaryFolder folder;
    ServerOptions options{.database = folder / "test.db", .sign_prefix = "front", .sign_suffix = "back"};
    // Being optional, it can be restarted or stopped in the middle of a test. Call asks for the
    // port each time, so a restart on another port does no harm.
    std::optional<GameServer> server{options};
    platform::HttpClient http{{.blocking_timeout = std::chrono::seconds(30)}};
};

TEST_F(ServerTest, ValuesComeBackUnchangedAndOutliveARestart) {
    // Two quotes and kLongestValue - 2 percent signs make exactly the longest value allowed. Each
    // percent sign takes three characters in the URL, so this is also a very long request.
    const std::string largest = '"' + std::string(Scripts::kLongestValue - 2, '%') + '"';
    for (const std::string value :
         {R"({"Name":"100%+1 %41 '; --"})", R"({"UID":12e4ab})", "1200", largest.c_str()}) {
        ASSERT_TRUE(Set("u", "K", value).Ok());
        // emplace destroys the old server before it builds the new one, so the value read next
        // comes from the file and not from memory.
        server.emplace(options);
        EXPECT_EQ(Get("u", "K"), R"({"ret":0,"value":)" + value + "}");
    }
    // One character over the limit is refused.
    EXPECT_EQ(Set("u", "K", largest + " ").status, 400);

    // Only what the client reads back as it stands goes so; the rest is quoted, also where the key held a
    // value of the other kind before.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Nesting of 63 levels stands and 64 is quoted. The value 1,"ret":2 would add a second "ret"
    // to the reply if it stood bare, while {"UID":abc} stands although it is not valid JSON. A
    // quoted null comes back as the text "null".
    for (const auto& [value, stands] : {std::pair{nested(63), true},
                                        {nested(64), false},
                                        {"null", false},
                                        {"\xEF\xBB\xBF{}", false},
                                        {R"({"a":[1.5e3,true]})", true},
                                        {R"(1,"ret":2)", false},
                                        {R"({"UID":abc})", true}}) {
        Set("u", "K", value);
        EXPECT_EQ(Get("u", "K"), stands ? R"({"ret":0,"value":)" + value + "}"
                                        : Json::Object({{"ret", 0}, {"value", value}}).Dump())
            << value;
    }
    // An empty value reads back just like a key that was never set.
    Set("u", "K", "");
    EXPECT_EQ(Get("u", "K"), R"({"ret":0})");
}

// A database deleted while the server runs would take every later commit into a file that nobody can open
// again. The next request puts a copy at its path, with all that it held, and goes on there.
TEST_F(ServerTest, ADatabaseDeletedWhileInUseIsCopiedBackToItsPath) {
    ASSERT_TRUE(Set("u", "K", "before").Ok());
    // An unlinked file lives on for whoever has it open, so the server could go on writing to it
    // without an error.
    for (const char* journal : {"", "-wal", "-shm"})
        std::filesystem::remove(options.database.string() + journal);
    ASSERT_TRUE(Set("u", "L", "after").Ok());
    // This second connection opens the file by its path, so it sees only what has really arrived
    // there.
    PlayerDatabase at_path(options.database);
    EXPECT_EQ(at_path.Get("u", "K"), "before");
    EXPECT_EQ(at_path.Get("u", "L"), "after");
}

TEST_F(ServerTest, WrongSignaturesAndMalformedRequestsChangeNothing) {
    // These requests are well formed apart from the signature, and the reply is "ret" 2.
    for (const char* target : {"setUser.php?uid=u", "userInfo.php?type=set&uid=u&key=K&value=1",
                               "getRankInfo.php?timestamp=1&cnt=1", "getSelfRank.php?uid=u",
                               "getBattleInfo.php?uid=u", "getBattleUser.php?uid=u",
                               "battleResult.php?winner=1&uid1=u&uid2=v", "resetUserUid.php?new=u&old=v"}) {
        EXPECT_EQ(Call(target, "forged").body, R"({"ret":2})") << target;
    }
    // Here the signature fits and the content is at fault: an empty uid, an unknown type, a
    // missing value, a negative count, a winner who is neither 1 nor 2, and a player against
    // himself. The count of -1 after the timestamp 1 is signed as "1-1".
    for (const auto& [target, values] : {std::pair{"setUser.php?uid=", ""},
                                         {"userInfo.php?type=drop&uid=u&key=K", "udropK"},
                                         {"userInfo.php?type=set&uid=u&key=K", "usetK"},
                                         {"getRankInfo.php?timestamp=1&cnt=-1", "1-1"},
                                         {"battleResult.php?winner=3&uid1=u&uid2=v", "3uv"},
                                         {"battleResult.php?winner=1&uid1=u&uid2=u", "1uu"}}) {
        EXPECT_EQ(Call(target, values).status, 400) << target;
    }
    EXPECT_EQ(Call("other.php?a=1", "").status, 404);
    // Neither the forged set nor the forged battle has left a trace.
    EXPECT_EQ(Get("u", "K"), R"({"ret":0})");
    EXPECT_EQ(Rank("u").Dump(), "[]");
}

TEST_F(ServerTest, ABattleMovesBothScoresAndEachMonthKeepsItsStandings) {
    const int even = Beat("a", "b");
    EXPECT_EQ(Rank("a")["score"].AsInt(), 1000 + even);
    EXPECT_EQ(Rank("b")["score"].AsInt(), 1000 - even);
    EXPECT_EQ(Beat("practice56", "c"), 1);

    // 31 days after 10 March is 10 April, so the season becomes 202704.
    platform::Clock::Advance(31 * 86400);
    const int upset = Beat("b", "a");
    // b is now the lower of the two, at 1000 - even against 1000 + even, and so wins more than in
    // the even battle.
    EXPECT_GT(upset, even);
    EXPECT_EQ(Rank("a", "202703").Dump(),
              fmt::format(R"({{"uid":"a","win":1,"lose":0,"score":{},"rank":2}})", 1000 + even));
    // The new month goes on from the old score instead of starting again at 1000.
    EXPECT_EQ(Rank("a", "202704")["score"].AsInt(), 1000 + even - upset);
    EXPECT_EQ(Rank("a", "202103").Dump(), "[]");

    // The signed "1100" is the timestamp 1 followed by the count 100. That count is above the 59
    // entries expected, so it cuts nothing off.
    const Json list = Ask("getRankInfo.php?timestamp=1&cnt=100&gettime=", "1100")["info"];
    ASSERT_EQ(list.Items().size(), 59u);
    // The first item of an entry is its uid; asking for that player alone has to give the same
    // entry.
    for (const Json& entry : list.Items()) EXPECT_EQ(Rank(entry.Items()[0].AsText()).Dump(), entry.Dump());
}

TEST_F(ServerTest, MatchingPicksOtherNearbyPlayersWithALineUp) {
    // Only asker and ready get both records: bare lacks GyroMain and deleted lacks UserInfo.
    for (const std::string uid : {"asker", "ready", "bare", "deleted"}) {
        Call("setUser.php?uid=" + uid, uid);
        if (uid != "deleted") Set(uid, "UserInfo", "{}");
        if (uid != "bare") Set(uid, "GyroMain", "{}");
    }
    std::set<std::string> met;
    // The opponent varies between calls, so 200 of them gather the uids that can come up.
    for (int i = 0; i < 200; ++i) met.insert(Ask("getBattleUser.php?uid=asker", "asker")["uid"].AsText());
    EXPECT_EQ(met.erase("ready"), 1u);
    EXPECT_GE(met.size(), 6u);
    // A uid without a score counts as 0 and so falls outside 900 to 1100.
    for (const std::string& uid : met) EXPECT_NEAR(Rank(uid)["score"].AsInt().value_or(0), 1000, 100) << uid;
}

TEST_F(ServerTest, APlayerMovesOnlyToAFreeUid) {
    const auto move = [&](const std::string& from, const std::string& to) {
        return Ask("resetUserUid.php?new=" + to + "&old=" + from, to + from)["ret"].AsInt();
    };
    Set("old", "Data", "1");
    Set("taken", "Data", "2");
    Beat("old", "taken");
    // The refused moves come first: 1 for a uid that is taken, 3 for an old uid that nobody has.
    // The move that succeeds then shows that old still had its data and its win.
    EXPECT_EQ(move("old", "taken"), 1);
    EXPECT_EQ(move("nobody", "new"), 3);
    EXPECT_EQ(move("old", "new"), 0);
    EXPECT_EQ(Get("new", "Data"), R"({"ret":0,"value":1})");
    EXPECT_EQ(Rank("new")["win"].AsInt(), 1);
    EXPECT_EQ(Rank("old").Dump(), "[]");
}

TEST_F(ServerTest, ItRefusesToStartWithoutSignTextsOrItsPort) {
    ServerOptions other = options;
    // The fixture's own server is listening on this port.
    other.port = server->Port();
    EXPECT_THROW(GameServer{other}, std::runtime_error);
    // The prefix is still set, so one missing text is enough for a refusal.
    options.sign_suffix.clear();
    EXPECT_THROW(GameServer{options}, std::runtime_error);
}

TEST_F(ServerTest, ItRefusesADamagedDatabaseWithOneLineAndLeavesItAsItIs) {
    // Goes through PlayerDatabase to make a file that the server would accept, so that each case
    // built on it differs in just one point: the version, an extra column or the cut-off half.
    const auto ours = [&](const std::filesystem::path& file) { PlayerDatabase{file}.Set("u", "K", "1"); };
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [](const auto& file) {
            platform::SaveFile(file, "not a database, but long enough to look like one");
        },
        [](const auto& file) { Sqlite(file).Run("CREATE TABLE notes (text TEXT)"); },
        [&](const auto& file) {
            ours(file);
            Sqlite(file).Run("PRAGMA user_version = 2");
        },
        [&](const auto& file) {
            ours(file);
            Sqlite(file).Run("ALTER TABLE records ADD COLUMN note TEXT");
        },
        [&](const auto& file) {
            ours(file);
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        },
        [](const auto& file) { std::filesystem::create_directory(file); },
        [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
    };
    for (int number = 0; const auto& damage : damages) {
        ServerOptions damaged = options;
        // Each case gets a file of its own, away from the database that the fixture's server has
        // open.
        damaged.database = folder / fmt::format("damaged{}.db", ++number);
        damage(damaged.database);
        // Only a regular file is read; reading the pipe would wait for a writer.
        const std::string before = std::filesystem::is_regular_file(damaged.database)
                                       ? platform::ReadFile(damaged.database).value()
                                       : "";
        // The message has to name the file and hold no line break.
        EXPECT_THAT([&] { GameServer{damaged}; }, testing::ThrowsMessage<DamagedDatabase>(testing::AllOf(
                                                      testing::HasSubstr(damaged.database.string()),
                                                      testing::Not(testing::HasSubstr("\n")))))
            << number;
        if (!before.empty()) {
            EXPECT_EQ(platform::ReadFile(damaged.database), before) << number;
        }
    }
}

TEST_F(ServerTest, ADatabaseInUseElsewhereIsNotTakenForDamaged) {
    // The fixture's server has to let go of the database before the holder can lock it.
    server.reset();
    Sqlite holder(options.database);
    holder.Run("PRAGMA locking_mode = EXCLUSIVE");
    holder.Run("BEGIN EXCLUSIVE");
    try {
        GameServer{options};
        ADD_FAILURE() << "It served a database that another holds";
    } catch (const DamagedDatabase& error) {
        // This handler stands before the general one, so that a report of damage fails the test
        // and cannot pass for the expected error.
        ADD_FAILURE() << error.what();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("locked"));
    }
    holder.Run("COMMIT");
}

}  // namespace
}  // namespace spinwright::server

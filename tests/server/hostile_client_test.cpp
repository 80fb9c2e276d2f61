#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/local_server.h"
#include "data/client/protocol.h"
#include "engine/core/random.h"
#include "harness/connection.h"
#include "harness/largest_value.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/temporary_folder.h"
#include "server/answer_turns.h"
#include "server/player_database.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What a crowd's answers may add to the server's memory. The address sanitizer holds up to 256 MB of freed
// memory back, to catch its use.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kMostCrowdMemory = std::size_t{512} << 20;
#else
constexpr std::size_t kMostCrowdMemory = std::size_t{256} << 20;
#endif

// Stops a process for as long as it lives: what is sent to it meanwhile waits in its sockets.
class HeldStill {
public:
    explicit HeldStill(pid_t process) : process_(process) {
        kill(process_, SIGSTOP);
        // Stopped once its state says so.
        const std::string status = fmt::format("/proc/{}/stat", process_);
        for (int wait = 0; wait < 1000; ++wait) {
            std::string line;
            std::getline(std::ifstream(status), line);
            if (line.find(") T ") != std::string::npos) break;
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
    ~HeldStill() { kill(process_, SIGCONT); }
    HeldStill(const HeldStill&) = delete;
    HeldStill& operator=(const HeldStill&) = delete;

private:
    pid_t process_;
};

// What one client can make the real server do for all the others.
class HostileClient : public testing::Test {
protected:
    std::string Target(const std::string& uid, const std::string& type, const std::string& key) const {
        return fmt::format("/qz/userInfo.php?type={}&uid={}&key={}&sign={}", type, uid, key,
                           platform::Md5Hex("lantern" + uid + type + key + "lathe"));
    }
    platform::Json Set(const std::string& uid, const std::string& key, const std::string& value) {
        return SetOn(server, uid, key, value);
    }
    platform::Json SetOn(const ServerProcess& on, const std::string& uid, const std::string& key,
                         const std::string& value) {
        return Ask(on, fmt::format("{}&value={}", Target(uid, "set", key), platform::UrlEncode(value)));
    }
    platform::Json Ask(const ServerProcess& on, const std::string& target) {
        const platform::HttpResponse reply = Send(on, target);
        return reply.Ok() ? platform::Json::Parse(reply.body) : platform::Json();
    }
    platform::HttpResponse Send(const ServerProcess& on, const std::string& target) {
        return http.GetBlocking(fmt::format("http://127.0.0.1:{}{}", on.Port(), target));
    }
    std::string SetTarget(const std::string& uid, const std::string& key, const std::string& value) const {
        return fmt::format("{}&value={}", Target(uid, "set", key), platform::UrlEncode(value));
    }
    static std::string SignIn(const std::string& uid) {
        return fmt::format("/qz/setUser.php?uid={}&sign={}", uid,
                           platform::Md5Hex("lantern" + uid + "lathe"));
    }
    static std::string Battle(const std::string& winner, const std::string& loser) {
        return fmt::format("/qz/battleResult.php?winner=1&uid1={}&uid2={}&sign={}", winner, loser,
                           platform::Md5Hex("lantern1" + winner + loser + "lathe"));
    }
    // Answered as by a server whose disk is full, which the game keeps its upload for.
    static bool IsAtLimit(const platform::HttpResponse& reply) {
        return reply.status == 503 && reply.body == Protocol::kLimitAnswer;
    }

    platform::TemporaryFolder folder;
    ServerProcess server{folder.Path()};
    platform::HttpClient http{{.blocking_timeout = std::chrono::seconds(30)}};
};

TEST_F(HostileClient, ACrowdThatNeverReadsItsDownloadsLeavesAnotherAddressAnswered) {
    constexpr int kAddresses = 6, kEach = 60, kRounds = 5;
    if (!MayOpen(2 * kAddresses * kEach + 100)) GTEST_SKIP() << "Too few files may be open for the crowd";
    ASSERT_EQ(Set("hoard", "K", LargestValue())["ret"].AsInt(), 0);

    const std::string request =
        fmt::format("GET {} HTTP/1.1\r\nHost: server\r\n\r\n", Target("hoard", "get", "K"));
    std::vector<std::optional<Connection>> crowd(kAddresses * kEach);
    const auto join = [&](int index) {
        const std::string from = fmt::format("127.0.2.{}", 1 + index % kAddresses);
        crowd[index].reset();
        crowd[index].emplace(from.c_str(), server.Port(), 1024).Send(request);
    };
    std::vector<milliseconds> waits;
    const std::size_t before = server.Memory();
    for (int round = 0; round < kRounds; ++round) {
        // Half the crowd leaves with its answer unread, and comes back asking again.
        for (int i = 0; i < kAddresses * kEach; ++i) {
            if (round == 0 || i % 2 == round % 2) join(i);
        }
        const Clock::time_point asked = Clock::now();
        EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
        waits.push_back(std::chrono::duration_cast<milliseconds>(Clock::now() - asked));
        std::this_thread::sleep_for(milliseconds(200));
    }
    // A server that waits on the crowd keeps every probe three seconds or more. The first round, in which
    // the whole crowd arrives at once, may be slow on a busy machine.
    std::ranges::sort(waits);
    EXPECT_LT(waits[kRounds / 2], milliseconds(1000)) << "the median of " << testing::PrintToString(waits);
    // Each answer waits in its connection, which holds no more than any other.
    EXPECT_LT(server.Memory() - before, kMostCrowdMemory);
}

TEST_F(HostileClient, ACrowdAskingForManyValuesLeavesAnotherAddressAnswered) {
    constexpr int kPlayers = 7, kKeys = 30, kAddresses = 6, kEach = 35;
    if (!MayOpen(kAddresses * kEach + 100)) GTEST_SKIP() << "Too few files may be open for the crowd";
    // Values of many short words, which no client reads as they stand, each stored under a key of its own.
    RandomSource chance(27);
    for (int player = 0; player < kPlayers; ++player) {
        for (int key = 0; key < kKeys; ++key) {
            std::string words;
            while (words.size() < 60'000)
                words += fmt::format("{}{} ", "abc%+"[chance.Range(0, 5)], key % 10);
            ASSERT_EQ(Set(fmt::format("p{}", player), fmt::format("K{}", key), words)["ret"].AsInt(), 0);
        }
    }
    // Each of the crowd asks for another key, and never reads the answer.
    const std::size_t before = server.Memory();
    std::vector<Connection> crowd;
    for (int i = 0; i < kAddresses * kEach; ++i) {
        const std::string from = fmt::format("127.0.7.{}", 1 + i % kAddresses);
        const std::string target =
            Target(fmt::format("p{}", i % kPlayers), "get", fmt::format("K{}", i % kKeys));
        crowd.emplace_back(from.c_str(), server.Port(), 1024)
            .Send(fmt::format("GET {} HTTP/1.1\r\nHost: server\r\n\r\n", target));
    }
    const Clock::time_point asked = Clock::now();
    EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(Clock::now() - asked, milliseconds(1000));
    EXPECT_LT(server.Memory() - before, kMostCrowdMemory);
}

// While the server is held still, one address readies many requests for a value that takes some building,
// and another address one request, in the middle of them. The other's is answered with the first few.
TEST_F(HostileClient, AnAddressWithManyRequestsReadyTakesTurnsWithAnother) {
    constexpr int kMany = 100;
    if (!MayOpen(kMany + 100)) GTEST_SKIP() << "Too few files may be open for the crowd";
    std::string words;
    while (words.size() < 60'000) words += "\"a\" b%";
    ASSERT_EQ(Set("hoard", "K", words)["ret"].AsInt(), 0);
    const std::string request =
        fmt::format("GET {} HTTP/1.1\r\nHost: server\r\n\r\n", Target("hoard", "get", "K"));
    std::vector<Connection> crowd;
    for (int i = 0; i < kMany; ++i) crowd.emplace_back(kCrowd, server.Port());
    const Connection other(kOther, server.Port());
    // Until the server has taken them all.
    std::this_thread::sleep_for(milliseconds(200));
    {
        const HeldStill held(server.Process());
        for (int i = 0; i < kMany; ++i) {
            if (i == kMany / 2) other.Send(fmt::format("{}\r\n", kTimeRequest));
            crowd[i].Send(request);
        }
    }
    EXPECT_THAT(other.FirstBytes(), testing::StartsWith("HTTP/1.1 200"));
    // Answered all at once, the other would wait behind half the crowd.
    EXPECT_LT(std::ranges::count_if(crowd, &Connection::HasArrived), kMany / 4);
    for (const Connection& member : crowd)
        EXPECT_THAT(member.FirstBytes(), testing::StartsWith("HTTP/1.1 200"));
}

// Held still, one address readies more requests than it is answered in several turns. Those left for the
// turns after are answered all the same, though nothing more arrives on any socket and the sweep, which
// would otherwise wake the server, is an hour away.
TEST_F(HostileClient, RequestsLeftForLaterTurnsAreAnsweredWithNothingElseToWakeTheServer) {
    constexpr int kBurst = 2 * server::AnswerTurns::kAnswersPerTurn + 1;
    const platform::TemporaryFolder other;
    const ServerProcess idle(other.Path(), {"--sweep-seconds", "3600"});
    std::vector<Connection> burst;
    for (int i = 0; i < kBurst; ++i) burst.emplace_back(kCrowd, idle.Port());
    // Connections are taken in the order they come: once this one is answered, the burst's are taken too.
    ASSERT_THAT(AskTheTime(kOther, idle.Port()), testing::StartsWith("HTTP/1.1 200"));
    {
        const HeldStill held(idle.Process());
        for (const Connection& member : burst) member.Send(fmt::format("{}\r\n", kTimeRequest));
    }
    for (const Connection& member : burst)
        EXPECT_THAT(member.FirstBytes(), testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(HostileClient, APlayerMayHoldOnlySoManyKeys) {
    for (int key = 0; key < server::PlayerDatabase::kMostKeys; ++key)
        ASSERT_EQ(Set("hoarder", fmt::format("K{}", key), "1")["ret"].AsInt(), 0) << key;
    // A new key is rejected; one held may still change or go, which makes room again.
    EXPECT_EQ(Set("hoarder", "Another", "1")["ret"].AsInt(), 2);
    EXPECT_EQ(Set("hoarder", "K7", "2")["ret"].AsInt(), 0);
    EXPECT_EQ(Set("hoarder", "K8", "")["ret"].AsInt(), 0);
    EXPECT_EQ(Set("hoarder", "Another", "1")["ret"].AsInt(), 0);
    EXPECT_EQ(Set("hoarder", "OneMore", "1")["ret"].AsInt(), 2);
    EXPECT_EQ(Set("neighbour", "K0", "1")["ret"].AsInt(), 0);

    // Nor more than so many bytes, in few keys or in one that grows.
    const std::string large(60'000, 'x');
    const int most = static_cast<int>(server::PlayerDatabase::kMostBytes / large.size());
    for (int key = 0; key < most; ++key)
        ASSERT_EQ(Set("heavy", fmt::format("K{}", key), large)["ret"].AsInt(), 0);
    EXPECT_EQ(Set("heavy", "Another", large)["ret"].AsInt(), 2);
    const std::size_t room = server::PlayerDatabase::kMostBytes - most * large.size();
    EXPECT_EQ(Set("heavy", "Last", std::string(room - 1000, 'y'))["ret"].AsInt(), 0);
    EXPECT_EQ(Set("heavy", "Last", large)["ret"].AsInt(), 2);
    EXPECT_EQ(Set("heavy", "K0", "1")["ret"].AsInt(), 0);
    EXPECT_EQ(Set("heavy", "Last", large)["ret"].AsInt(), 0);
}

TEST_F(HostileClient, APlayersBytesFollowItThroughAMoveAndARestart) {
    const std::string large(60'000, 'x');
    const int most = static_cast<int>(server::PlayerDatabase::kMostBytes / large.size());
    const auto move = [&](const std::string& from, const std::string& to) {
        return Ask(server, fmt::format("/qz/resetUserUid.php?new={}&old={}&sign={}", to, from,
                                       platform::Md5Hex("lantern" + to + from + "lathe")))["ret"]
            .AsInt();
    };
    for (int key = 0; key < most; ++key)
        ASSERT_EQ(Set("mover", fmt::format("K{}", key), large)["ret"].AsInt(), 0);
    ASSERT_EQ(Set("mover", "Data", "1")["ret"].AsInt(), 0);
    // The UID moved to brings its bytes along, and the one left behind starts empty.
    ASSERT_EQ(Set("moved", "Data", "1")["ret"].AsInt(), 0);
    ASSERT_EQ(Set("moved", "Data", "")["ret"].AsInt(), 0);
    ASSERT_EQ(move("mover", "moved"), 0);
    EXPECT_EQ(Set("moved", "Another", large)["ret"].AsInt(), 2);
    EXPECT_EQ(Set("mover", "Another", large)["ret"].AsInt(), 0);
    // A server started again on the same database counts them alike.
    const ServerProcess again(folder.Path());
    EXPECT_EQ(SetOn(again, "moved", "Another", large)["ret"].AsInt(), 2);
    EXPECT_EQ(SetOn(again, "moved", "K0", "")["ret"].AsInt(), 0);
    EXPECT_EQ(SetOn(again, "moved", "Another", large)["ret"].AsInt(), 0);
}

TEST_F(HostileClient, AFullDatabaseGrowsNoFurther) {
    const platform::TemporaryFolder other;
    const ServerProcess small(other.Path(), {"--most-megabytes", "3"});
    // Two who have fought this month hold all the rows that another battle of theirs needs.
    ASSERT_EQ(Ask(small, Battle("veteran", "practice01"))["ret"].AsInt(), 0);
    const std::string large(60'000, 'x');
    int taken = 0;
    for (; taken < 100; ++taken) {
        const std::string uid = fmt::format("p{}", taken / 20);
        if (SetOn(small, uid, fmt::format("K{}", taken % 20), large)["ret"].AsInt() != 0) break;
    }
    // Some of it goes to the practice players, to the pages of the tables and to the log.
    EXPECT_GT(taken, 28);
    EXPECT_LT(taken, 40);
    // What is left is filled with smaller values, to the last page.
    for (const std::size_t size : {4000, 100}) {
        for (int key = 0;
             SetOn(small, "filler", fmt::format("K{}_{}", size, key), std::string(size, 'f'))["ret"]
                 .AsInt() == 0;
             ++key) {
        }
    }
    // Nothing grows it: neither a new key nor a larger value, nor a new player or a battle that gives anyone
    // a new row. Each is answered as on a full disk.
    const std::string last = fmt::format("K{}", (taken - 1) % 20), uid = fmt::format("p{}", (taken - 1) / 20);
    EXPECT_TRUE(IsAtLimit(Send(small, SetTarget(uid, last, large + std::string(5000, 'x')))));
    EXPECT_TRUE(IsAtLimit(Send(small, SetTarget("newcomer", "K0", "1"))));
    EXPECT_TRUE(IsAtLimit(Send(small, SignIn("newcomer"))));
    EXPECT_TRUE(IsAtLimit(Send(small, Battle("stranger", "practice01"))));
    EXPECT_TRUE(IsAtLimit(Send(small, Battle("practice02", "practice01"))));
    // What does not grow it is still taken: an old player's sign-in, their battle, a smaller value, a
    // deletion.
    EXPECT_EQ(Ask(small, SignIn("practice01"))["ret"].AsInt(), 0);
    EXPECT_EQ(Ask(small, Battle("practice01", "veteran"))["ret"].AsInt(), 0);
    EXPECT_EQ(SetOn(small, uid, last, "smaller")["ret"].AsInt(), 0);
    // Room made by deleting is room again.
    for (int key = 0; key < 10; ++key)
        EXPECT_EQ(SetOn(small, "p0", fmt::format("K{}", key), "")["ret"].AsInt(), 0);
    EXPECT_EQ(SetOn(small, "newcomer", "K0", large)["ret"].AsInt(), 0);
    EXPECT_EQ(Ask(small, SignIn("newcomer"))["ret"].AsInt(), 0);
}

// One client with the sign texts uploads, deletes, fights and signs in as fast as it is answered. The
// database and its log together never take more than the limit, while the database stays full.
TEST_F(HostileClient, TheDatabaseAndItsLogKeepWithinTheLimit) {
    constexpr std::uintmax_t kLimit = std::uintmax_t{2} << 20;
    const platform::TemporaryFolder other;
    const ServerProcess small(other.Path(), {"--most-megabytes", "2"});
    const auto database = other.Path() / LocalServer::kDatabaseName;
    const auto on_disk = [&] {
        std::error_code missing;
        const std::uintmax_t log = std::filesystem::file_size(database.string() + "-wal", missing);
        return std::filesystem::file_size(database) + (missing ? 0 : log);
    };
    RandomSource chance(34);
    std::uintmax_t most = 0;
    int accepted = 0, at_limit = 0;
    for (int request = 0; request < 400; ++request) {
        const std::string uid = fmt::format("w{}", chance.Range(0, 8));
        const float kind = chance.Value();
        const std::string target =
            kind < 0.05f   ? Battle(uid, fmt::format("practice{:02}", chance.Range(1, 57)))
            : kind < 0.1f  ? SignIn(uid)
            : kind < 0.25f ? SetTarget(uid, fmt::format("K{}", chance.Range(0, 40)), "")
                           : SetTarget(uid, fmt::format("K{}", chance.Range(0, 40)),
                                       std::string(chance.Range(1, 64 << 10), 'v'));
        const platform::HttpResponse reply = Send(small, target);
        accepted += reply.status == 200 ? 1 : 0;
        at_limit += IsAtLimit(reply) ? 1 : 0;
        most = std::max(most, on_disk());
    }
    EXPECT_LE(most, kLimit);
    EXPECT_GT(accepted, 100);
    EXPECT_GT(at_limit, 100);
}

// Another program reads the database from the start, which keeps the log from being emptied into it. The
// writes wait, as on a database that another program holds, and the files keep within the limit.
TEST_F(HostileClient, AReaderThatKeepsTheLogFromEmptyingHoldsTheWritesBack) {
    const platform::TemporaryFolder other;
    const ServerProcess small(other.Path(), {"--most-megabytes", "1"});
    const auto database = other.Path() / LocalServer::kDatabaseName;
    server::Sqlite reader(database);
    reader.Run("BEGIN");
    reader.Run("SELECT count(*) FROM records");
    int held = 0;
    // Each waits for the reader as long as the library waits for a lock.
    for (int key = 0; key < 3; ++key) {
        const platform::HttpResponse reply =
            Send(small, SetTarget("writer", fmt::format("K{}", key), std::string(60'000, 'w')));
        held += reply.status == 503 && reply.body == Protocol::kHeldAnswer ? 1 : 0;
        EXPECT_LE(
            std::filesystem::file_size(database) + std::filesystem::file_size(database.string() + "-wal"),
            std::uintmax_t{1} << 20);
    }
    EXPECT_GE(held, 2);
    reader.Run("COMMIT");
    EXPECT_EQ(SetOn(small, "writer", "K0", "w")["ret"].AsInt(), 0);
}

TEST_F(HostileClient, AHouseBehindOneAddressKeepsTheRequestsItHasUnderWay) {
    // The house holds more connections than any other address, each with a request half sent; the crowd
    // is idle, and all of them together more than the server holds.
    constexpr int kHouse = 100, kAddresses = 5, kEach = 90;
    if (!MayOpen(kHouse + kAddresses * kEach + 100)) GTEST_SKIP() << "Too few files may be open";
    std::vector<Connection> house, crowd;
    for (int i = 0; i < kHouse; ++i) house.emplace_back(kOther, server.Port()).Send(kTimeRequest);
    for (int address = 1; address <= kAddresses; ++address) {
        const std::string from = fmt::format("127.0.3.{}", address);
        for (int i = 0; i < kEach; ++i) crowd.emplace_back(from.c_str(), server.Port());
    }
    int answered = 0;
    for (const Connection& member : house) {
        member.Send("\r\n");
        answered += member.FirstBytes().starts_with("HTTP/1.1 200");
    }
    EXPECT_EQ(answered, kHouse);
    EXPECT_GT(std::ranges::count_if(crowd, &Connection::IsCut), 0);
}

TEST_F(HostileClient, AQueryTooLongIsAnswered) {
    for (const int fields : {100, 4000, 20000}) {
        std::string query;
        for (int i = 0; i < fields; ++i) query += fmt::format("&a{}={}", i, i);
        const Connection asking(kOther, server.Port());
        asking.Send(fmt::format("GET /qz/getTime.php?{} HTTP/1.1\r\nHost: server\r\n\r\n", query.substr(1)));
        EXPECT_THAT(asking.Reply(), testing::Optional(testing::StartsWith("HTTP/1.1 414"))) << fields;
    }
    const Connection asking(kOther, server.Port());
    asking.Send(
        fmt::format("GET /qz/getTime.php?a={} HTTP/1.1\r\nHost: server\r\n\r\n", std::string(300'000, 'x')));
    EXPECT_THAT(asking.Reply(), testing::Optional(testing::StartsWith("HTTP/1.1 414")));
    // The server still answers the same address.
    EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
}

}  // namespace
}  // namespace spinwright

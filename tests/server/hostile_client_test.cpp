#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "harness/connection.h"
#include "harness/largest_value.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/temporary_folder.h"
#include "server/player_database.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What one client can make the real server do for all the others.
class HostileClient : public testing::Test {
protected:
    std::string Target(const std::string& uid, const std::string& type, const std::string& key) const {
        return fmt::format("/qz/userInfo.php?type={}&uid={}&key={}&sign={}", type, uid, key,
                           platform::Md5Hex("lantern" + uid + type + key + "lathe"));
    }
    platform::Json Set(const std::string& uid, const std::string& key, const std::string& value) {
        const platform::HttpResponse reply =
            http.GetBlocking(fmt::format("http://127.0.0.1:{}{}&value={}", server.Port(),
                                         Target(uid, "set", key), platform::UrlEncode(value)));
        return reply.Ok() ? platform::Json::Parse(reply.body) : platform::Json();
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
    // Each answer waits in its connection, which holds no more than any other. The address sanitizer holds
    // up to 256 MB of freed memory back, to catch its use.
#ifdef __SANITIZE_ADDRESS__
    constexpr std::size_t kHeldBack = std::size_t{256} << 20;
#else
    constexpr std::size_t kHeldBack = 0;
#endif
    EXPECT_LT(server.Memory() - before, (std::size_t{256} << 20) + kHeldBack);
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

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "harness/connection.h"
#include "platform/temporary_folder.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

TEST(Crowd, OneAddressHoldingManyConnectionsLeavesTheServerToOthers) {
    constexpr int kIdle = 1500, kTricklers = 20, kDeadline = 2;
    if (!MayOpen(kIdle + kTricklers + 100)) GTEST_SKIP() << "Too few files may be open for the crowd";

    const platform::TemporaryFolder folder;
    const ServerProcess server(folder.Path(), {"--request-seconds", std::to_string(kDeadline)});
    ASSERT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));

    // First those that send a byte now and then, as if their request would never end, then a crowd
    // that sends nothing. The server takes only so many of them, and closes the rest at once.
    std::vector<Connection> tricklers, crowd;
    for (int i = 0; i < kTricklers; ++i) tricklers.emplace_back(kCrowd, server.Port()).Send("G");
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kIdle; ++i) crowd.emplace_back(kCrowd, server.Port());

    std::vector<Clock::duration> held(kTricklers);
    for (int second = 0; second < 10 * kDeadline && std::ranges::count(held, Clock::duration()); ++second) {
        std::this_thread::sleep_for(seconds(1));
        for (int i = 0; i < kTricklers; ++i) {
            if (held[i] == Clock::duration() && (tricklers[i].IsCut() || !tricklers[i].Send("E")))
                held[i] = Clock::now() - start;
        }
        if (second < kDeadline) {
            EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
        }
    }
    EXPECT_GT(std::ranges::count_if(crowd, &Connection::IsCut), kIdle / 2);
    // Each was taken and held until its deadline, not longer, though it never kept quiet.
    for (const Clock::duration& time : held) EXPECT_GE(time, seconds(kDeadline));
    EXPECT_THAT(AskTheTime(kCrowd, server.Port()), testing::StartsWith("HTTP/1.1 200"));
}

TEST(Crowd, ACrowdFromManyAddressesLeavesRoomForAnother) {
    // Each within its own limit, and all of them more than the server holds.
    constexpr int kAddresses = 16, kEach = 128;
    if (!MayOpen(kAddresses * kEach + 100)) GTEST_SKIP() << "Too few files may be open for the crowd";

    const platform::TemporaryFolder folder;
    // Far beyond the test, so that no deadline clears the crowd away.
    const ServerProcess server(folder.Path(), {"--request-seconds", "600"});
    // A player with a request under way.
    const Connection player(kOther, server.Port());
    player.Send(kTimeRequest);

    std::vector<Connection> crowd;
    for (int address = 1; address <= kAddresses; ++address) {
        const std::string from = fmt::format("127.0.1.{}", address);
        for (int i = 0; i < kEach; ++i) crowd.emplace_back(from.c_str(), server.Port());
    }
    // A newcomer is taken at once, and the player's connection, though older than the crowd, is kept.
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
    player.Send("\r\n");
    EXPECT_THAT(player.FirstBytes(), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_GT(std::ranges::count_if(crowd, &Connection::IsCut), 0);
}

TEST(Crowd, APlayersNewConnectionOutlastsACrowdOfHalfSentRequests) {
    constexpr int kAddresses = 30, kEach = 20, kLate = 100;
    if (!MayOpen(kAddresses * kEach + kLate + 100)) GTEST_SKIP() << "Too few files may be open";
    const platform::TemporaryFolder folder;
    const ServerProcess server(folder.Path(), {"--request-seconds", "600"});
    std::vector<Connection> crowd;
    const auto join = [&](int index) {
        const std::string from = fmt::format("127.0.6.{}", 1 + index % kAddresses);
        crowd.emplace_back(from.c_str(), server.Port()).Send(kTimeRequest);
    };
    for (int i = 0; i < kAddresses * kEach; ++i) join(i);
    // Until the server has closed those that it cut.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The player has connected, and its request is on its way while the crowd goes on arriving.
    const Connection player(kOther, server.Port());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int i = 0; i < kLate; ++i) join(i);
    player.Send(fmt::format("{}\r\n", kTimeRequest));
    EXPECT_THAT(player.FirstBytes(), testing::StartsWith("HTTP/1.1 200"));
}

TEST(Crowd, ACrowdAnsweredOnceHoldsLittleMemory) {
    constexpr int kAddresses = 16, kEach = 128;
    if (!MayOpen(kAddresses * kEach + 100)) GTEST_SKIP() << "Too few files may be open for the crowd";

    const platform::TemporaryFolder folder;
    const ServerProcess server(folder.Path(), {"--request-seconds", "600"});
    const std::size_t before = server.Memory();
    // Each asks the time once, reads the answer and keeps the connection.
    std::vector<Connection> crowd;
    for (int address = 1; address <= kAddresses; ++address) {
        const std::string from = fmt::format("127.0.1.{}", address);
        for (int i = 0; i < kEach; ++i)
            crowd.emplace_back(from.c_str(), server.Port()).Send(fmt::format("{}\r\n", kTimeRequest));
    }
    for (const Connection& connection : crowd) connection.FirstBytes();
    EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(server.Memory() - before, std::size_t{256} << 20);
}

TEST(Crowd, AClientThatHasEndedItsSideIsLetGoAtOnce) {
    const platform::TemporaryFolder folder;
    const ServerProcess server(folder.Path());
    // Only an answer that is on its way is waited for, long before the idle limit or the deadline.
    for (const auto& [request, reply] : {std::pair{std::string(kTimeRequest), std::string()},
                                         {std::string(kTimeRequest) + "\r\n", "HTTP/1.1 200"}}) {
        const Connection asking(kCrowd, server.Port());
        asking.Send(request);
        asking.EndSending();
        EXPECT_THAT(asking.Reply(), testing::Optional(testing::StartsWith(reply))) << request;
    }
}

}  // namespace
}  // namespace spinwright

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/temporary_folder.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// Both are loopback addresses, which the server tells apart.
constexpr const char* kCrowd = "127.0.0.1";
constexpr const char* kOther = "127.0.0.2";

// A connection from one address to the server, closed when it goes.
class Connection {
public:
    Connection(const char* from, int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, from, &source.sin_addr);
        inet_pton(AF_INET, kCrowd, &server.sin_addr);
        const timeval patience{.tv_sec = 10};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
            throw std::runtime_error(fmt::format("no connection from {}: {}", from, std::strerror(errno)));
    }
    ~Connection() { close(socket_); }
    Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    Connection& operator=(Connection&&) = delete;

    bool Send(std::string_view bytes) const {
        return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }
    // Whether the server has closed its side; the crowd sends nothing that the server would answer.
    bool IsCut() const {
        pollfd check{socket_, POLLIN, 0};
        char byte = 0;
        return poll(&check, 1, 0) == 1 && recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    void EndSending() const { shutdown(socket_, SHUT_WR); }
    // All that the server sends until it closes; nothing when it keeps silent for ten seconds first.
    std::optional<std::string> Reply() const {
        std::string reply;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = recv(socket_, buffer, sizeof buffer, 0)) > 0)
            reply.append(buffer, static_cast<std::size_t>(count));
        if (count < 0) return std::nullopt;
        return reply;
    }
    // The first bytes of an answer, which the connection then keeps; nothing after ten seconds' silence.
    std::string FirstBytes() const {
        char buffer[4096];
        const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
        return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : "silence";
    }

private:
    int socket_;
};

constexpr std::string_view kTimeRequest = "GET /qz/getTime.php HTTP/1.1\r\nHost: server\r\n";

std::string AskTheTime(const char* from, int port) {
    const Connection asking(from, port);
    asking.Send(fmt::format("{}Connection: close\r\n\r\n", kTimeRequest));
    return asking.Reply().value_or("silence");
}

TEST(Crowd, OneAddressHoldingManyConnectionsLeavesTheServerToOthers) {
    constexpr int kIdle = 1500, kTricklers = 20, kDeadline = 2;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < kIdle + kTricklers + 100) GTEST_SKIP() << "Too few files may be open for the crowd";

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
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < kAddresses * kEach + 100) GTEST_SKIP() << "Too few files may be open for the crowd";

    const platform::TemporaryFolder folder;
    // Far beyond the test, so that no deadline clears the crowd away.
    const ServerProcess server(folder.Path(), {"--request-seconds", "600"});
    const Connection player(kOther, server.Port());
    player.Send(fmt::format("{}\r\n", kTimeRequest));
    ASSERT_THAT(player.FirstBytes(), testing::StartsWith("HTTP/1.1 200"));

    std::vector<Connection> crowd;
    for (int address = 1; address <= kAddresses; ++address) {
        const std::string from = fmt::format("127.0.1.{}", address);
        for (int i = 0; i < kEach; ++i) crowd.emplace_back(from.c_str(), server.Port());
    }
    // A newcomer is taken at once, and the player's connection, though older than the crowd, is kept.
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
        player.Send(fmt::format("{}\r\n", kTimeRequest));
        EXPECT_THAT(player.FirstBytes(), testing::StartsWith("HTTP/1.1 200"));
    }
    EXPECT_GT(std::ranges::count_if(crowd, &Connection::IsCut), 0);
}

// The memory that a process holds, in bytes.
std::size_t MemoryOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

TEST(Crowd, ACrowdAnsweredOnceHoldsLittleMemory) {
    constexpr int kAddresses = 16, kEach = 128;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < kAddresses * kEach + 100) GTEST_SKIP() << "Too few files may be open for the crowd";

    const platform::TemporaryFolder folder;
    const ServerProcess server(folder.Path(), {"--request-seconds", "600"});
    const std::size_t before = MemoryOf(server.Process());
    // Each asks the time once, reads the answer and keeps the connection.
    std::vector<Connection> crowd;
    for (int address = 1; address <= kAddresses; ++address) {
        const std::string from = fmt::format("127.0.1.{}", address);
        for (int i = 0; i < kEach; ++i)
            crowd.emplace_back(from.c_str(), server.Port()).Send(fmt::format("{}\r\n", kTimeRequest));
    }
    for (const Connection& connection : crowd) connection.FirstBytes();
    EXPECT_THAT(AskTheTime(kOther, server.Port()), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(MemoryOf(server.Process()) - before, std::size_t{256} << 20);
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

#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "bench/measurements.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "server/game_server.h"

namespace spinwright::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char *kPrefix = "bench", *kSuffix = "marks";

std::string Signed(const std::string& script, const std::string& signed_values) {
    return fmt::format("/qz/{}&sign={}", script, platform::Md5Hex(kPrefix + signed_values + kSuffix));
}

// A connection from `from` to the server on 127.0.0.1, which may take in no more than `window` bytes
// before it is read. Minus one when the server does not take it.
int Connect(const std::string& from, int port, int window = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{.sin_family = AF_INET};
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (window > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const timeval patience{.tv_sec = 30};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// How long a player on an address of its own waits for the time, from connecting to the whole answer.
double AskTheTime(int port) {
    return Milliseconds([&] {
        const int socket = Connect("127.0.0.2", port);
        if (socket < 0) throw std::runtime_error("the server refused the player");
        const std::string request =
            "GET /qz/getTime.php HTTP/1.1\r\nHost: server\r\nConnection: close\r\n\r\n";
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[4096];
        ssize_t count = 0, total = 0;
        while ((count = recv(socket, buffer, sizeof buffer, 0)) > 0) total += count;
        close(socket);
        if (total == 0) throw std::runtime_error("the server never answered the player");
    });
}

// A value as large as the server takes, made of the numbers that a record is full of.
std::string LargestValue() {
    std::string value = "[0";
    for (int i = 1; value.size() < server::Scripts::kLongestValue - 16; ++i)
        value += fmt::format(",{}.{}", i, i % 7);
    return value + "]";
}

struct Running {
    explicit Running(const std::filesystem::path& folder)
        : server({.database = folder / "server.db", .sign_prefix = kPrefix, .sign_suffix = kSuffix}) {}

    std::string Url(const std::string& target) const {
        return fmt::format("http://127.0.0.1:{}{}", server.Port(), target);
    }

    server::GameServer server;
    platform::HttpClient http{{.blocking_timeout = std::chrono::seconds(60)}};
};

}  // namespace

double LongestWaitBesideStalledCrowd(DriverOptions options) {
    const std::filesystem::path folder = options.game.device.data_dir;
    // As many addresses and connections as a crowd that once left a player unanswered for 25 s, each of
    // which resets and asks again every five seconds.
    constexpr int kAddresses = 15, kEach = 125, kRounds = 60;
    constexpr auto kRound = std::chrono::milliseconds(250);
    constexpr int kRoundsToReturn = 20;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    Running running(folder);
    const std::string value = LargestValue();
    if (running.http
            .GetBlocking(running.Url(Signed(
                "userInfo.php?type=set&uid=hoard&key=K&value=" + platform::UrlEncode(value), "hoardsetK")))
            .body != R"({"ret":0})")
        throw std::runtime_error("the server did not take the value");
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: server\r\n\r\n",
                                            Signed("userInfo.php?type=get&uid=hoard&key=K", "hoardgetK"));

    std::vector<int> crowd(kAddresses * kEach, -1);
    double longest = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (std::size_t i = round % kRoundsToReturn; i < crowd.size(); i += kRoundsToReturn) {
            // Closing with the answer unread resets the connection.
            if (crowd[i] >= 0) close(crowd[i]);
            crowd[i] = Connect(fmt::format("127.0.4.{}", 1 + i % kAddresses), running.server.Port(), 1024);
            if (crowd[i] >= 0) send(crowd[i], request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        longest = std::max(longest, AskTheTime(running.server.Port()));
        std::this_thread::sleep_until(start + kRound);
    }
    for (const int socket : crowd) {
        if (socket >= 0) close(socket);
    }
    return longest;
}

double WaitBehindLargestMove(DriverOptions options) {
    using server::PlayerDatabase;
    constexpr int kMoves = 4;
    const std::filesystem::path folder = options.game.device.data_dir;
    const std::string large = LargestValue();
    // The player who moves holds all that is allowed, in as many large keys as fit and small ones for the
    // rest, and so does the UID it moves to, which has no marker and so counts as free.
    const int large_keys =
        static_cast<int>((PlayerDatabase::kMostBytes - PlayerDatabase::kMostKeys) / large.size());
    std::vector<double> waits;
    for (int move = 0; move < kMoves; ++move) {
        {
            PlayerDatabase players(folder / "server.db");
            for (int key = 0; key < PlayerDatabase::kMostKeys - 1; ++key) {
                for (const char* uid : {"largest", "fresh"})
                    players.Set(uid, fmt::format("K{}", key), key < large_keys ? large : "1");
            }
            players.Set("fresh", "Data", "");
            players.Set("largest", "Data", R"({"UID":largest})");
        }
        Running running(folder);
        auto moving = std::async(std::launch::async, [&] {
            return running.http.GetBlocking(running.Url(
                Signed("resetUserUid.php?new=fresh&old=largest", std::string("fresh") + "largest")));
        });
        // Asked once the move has surely begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        waits.push_back(AskTheTime(running.server.Port()));
        if (moving.get().body != R"({"ret":0})") throw std::runtime_error("the player did not move");
    }
    return Percentile(waits, 100);
}

}  // namespace spinwright::bench

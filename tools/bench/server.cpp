#include <future>
#include <optional>
#include <thread>

#include "bench/measurements.h"
#include "harness/connection.h"
#include "harness/largest_value.h"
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

// How long a player on an address of its own waits for the time, from connecting to the whole answer.
double WaitForTheTime(int port) {
    return Milliseconds([&] {
        if (!AskTheTime(kOther, port).starts_with("HTTP/1.1 200"))
            throw std::runtime_error("the server never answered the player");
    });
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
    MayOpen(kAddresses * kEach + 100);

    Running running(folder);
    const std::string value = LargestValue();
    if (running.http
            .GetBlocking(running.Url(Signed(
                "userInfo.php?type=set&uid=hoard&key=K&value=" + platform::UrlEncode(value), "hoardsetK")))
            .body != R"({"ret":0})")
        throw std::runtime_error("the server did not take the value");
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: server\r\n\r\n",
                                            Signed("userInfo.php?type=get&uid=hoard&key=K", "hoardgetK"));

    std::vector<std::optional<Connection>> crowd(kAddresses * kEach);
    double longest = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (std::size_t i = round % kRoundsToReturn; i < crowd.size(); i += kRoundsToReturn) {
            // Closing with the answer unread resets the connection.
            crowd[i].reset();
            try {
                const std::string from = fmt::format("127.0.4.{}", 1 + i % kAddresses);
                crowd[i].emplace(from.c_str(), running.server.Port(), 1024).Send(request);
            } catch (const std::runtime_error&) {
                // The server may refuse some of the crowd.
            }
        }
        longest = std::max(longest, WaitForTheTime(running.server.Port()));
        std::this_thread::sleep_until(start + kRound);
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
        waits.push_back(WaitForTheTime(running.server.Port()));
        if (moving.get().body != R"({"ret":0})") throw std::runtime_error("the player did not move");
    }
    return Percentile(waits, 100);
}

}  // namespace spinwright::bench

#include <future>
#include <optional>
#include <thread>

#include "bench/measurements.h"
#include "engine/core/random.h"
#include "harness/connection.h"
#include "harness/largest_value.h"
#include "harness/server_child.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/folders.h"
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

namespace {

constexpr const char* kSecrets = R"("sign_prefix": "bench", "sign_suffix": "marks")";

std::string SignedGet(const std::string& uid, const std::string& key) {
    return Signed(fmt::format("userInfo.php?type=get&uid={}&key={}", uid, key), uid + "get" + key);
}

}  // namespace

std::string& ServerProgram() {
    static std::string program = platform::ProgramFolder() / "spinwright-server";
    return program;
}

double LongestWaitBesideManyKeyCrowd(DriverOptions options) {
    const std::filesystem::path folder = options.game.device.data_dir;
    constexpr int kPlayers = 140, kKeys = 30, kAddresses = 15, kEach = 125, kRounds = 120;
    constexpr auto kRound = std::chrono::milliseconds(250);
    // Each connection is opened again every five seconds.
    constexpr int kRoundsToReturn = 20;
    if (!MayOpen(kAddresses * kEach + 64)) throw std::runtime_error("too few open files for the crowd");

    // Values that are no JSON, with marks that the answer has to escape, as a client with the sign texts
    // may store them.
    RandomSource chance(27);
    {
        server::PlayerDatabase players(folder / "server.db");
        for (int player = 0; player < kPlayers; ++player) {
            for (int key = 0; key < kKeys; ++key) {
                std::string value(64'000, ' ');
                for (char& mark : value) mark = "ab c%+,{:\"7"[chance.Range(0, 11)];
                players.Set(fmt::format("p{}", player), fmt::format("K{}", key), value);
            }
        }
    }
    platform::SaveFile(folder / "settings.json", fmt::format("{{{}}}", kSecrets));
    // Of its own process, whose processor time can be read apart from the bench's.
    const ServerChild server(ServerProgram(), folder / "server.db", folder / "settings.json");
    std::vector<std::string> requests;
    for (int player = 0; player < kPlayers; ++player) {
        for (int key = 0; key < kKeys; ++key)
            requests.push_back(fmt::format("GET {} HTTP/1.1\r\nHost: server\r\n\r\n",
                                           SignedGet(fmt::format("p{}", player), fmt::format("K{}", key))));
    }
    std::vector<std::string> addresses;
    for (int address = 1; address <= kAddresses; ++address)
        addresses.push_back(fmt::format("127.0.5.{}", address));
    std::vector<std::optional<Connection>> crowd(kAddresses * kEach);
    std::size_t next = 0;
    double longest = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (std::size_t i = round % kRoundsToReturn; i < crowd.size(); i += kRoundsToReturn) {
            crowd[i].reset();
            const std::string& request = requests[next++ % requests.size()];
            try {
                crowd[i].emplace(addresses[i % kAddresses].c_str(), server.Port(), 1024).Send(request);
            } catch (const std::runtime_error&) {
                // A server that is full turns some of the crowd away, which is what it should do.
            }
        }
        longest = std::max(longest, WaitForTheTime(server.Port()));
        std::this_thread::sleep_until(start + kRound);
    }
    return longest;
}

double CpuPerUploadAtTheCap(DriverOptions options) {
    using server::PlayerDatabase;
    const std::filesystem::path folder = options.game.device.data_dir;
    constexpr int kUploads = 2000;
    {
        // As near the cap as large values take the player, with room left for the small one.
        PlayerDatabase players(folder / "server.db");
        const std::string large = LargestValue();
        for (int key = 0; (key + 1) * large.size() + 1000 < PlayerDatabase::kMostBytes; ++key)
            players.Set("full", fmt::format("K{}", key), large);
    }
    platform::SaveFile(folder / "settings.json", fmt::format("{{{}}}", kSecrets));
    // Of its own process, whose processor time can be read apart from the bench's.
    const ServerChild server(ServerProgram(), folder / "server.db", folder / "settings.json");
    platform::HttpClient http({.blocking_timeout = std::chrono::seconds(30)});
    const auto upload = [&](int index) {
        const std::string value = std::to_string(index);
        const platform::HttpResponse reply = http.GetBlocking(
            fmt::format("http://127.0.0.1:{}{}", server.Port(),
                        Signed("userInfo.php?type=set&uid=full&key=Small&value=" + value, "fullsetSmall")));
        if (reply.body != R"({"ret":0})") throw std::runtime_error("the server refused a small upload");
    };
    upload(0);
    const double before = server.CpuMilliseconds();
    for (int index = 1; index <= kUploads; ++index) upload(index);
    return (server.CpuMilliseconds() - before) / kUploads;
}

}  // namespace spinwright::bench

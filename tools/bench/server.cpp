#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>

#include "bench/measurements.h"
#include "engine/core/random.h"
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

namespace spinwright::bench {
namespace {

constexpr const char* kSecrets = R"("sign_prefix": "bench", "sign_suffix": "marks")";

// A spinwright-server of its own process, whose CPU time can be read apart from the bench's.
class ServerChild {
public:
    explicit ServerChild(const std::filesystem::path& folder) {
        platform::SaveFile(folder / "settings.json", fmt::format("{{{}}}", kSecrets));
        std::vector<std::string> words{ServerProgram(),      "--listen",   "127.0.0.1:0",           "--db",
                                       folder / "server.db", "--settings", folder / "settings.json"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0)
            process_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = fdopen(ends[0], "r");
        for (char line[512]; process_ != 0 && port_ == 0 && std::fgets(line, sizeof line, output_);)
            std::sscanf(line, "Listening on 127.0.0.1:%d", &port_);
        if (port_ == 0) {
            Stop();
            throw std::runtime_error(words[0] + " did not start");
        }
    }
    ~ServerChild() { Stop(); }
    ServerChild(const ServerChild&) = delete;
    ServerChild& operator=(const ServerChild&) = delete;

    int Port() const { return port_; }
    // The CPU time that it has used, in milliseconds.
    double CpuMilliseconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", process_));
        std::string line;
        std::getline(stat, line);
        // The fields after the program's name, which may hold spaces, from the state on.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        const double ticks = std::stod(words.at(11)) + std::stod(words.at(12));
        return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    void Stop() {
        if (process_ != 0) {
            kill(process_, SIGTERM);
            waitpid(process_, nullptr, 0);
        }
        if (output_) std::fclose(output_);
    }

    pid_t process_ = 0;
    int port_ = 0;
    std::FILE* output_ = nullptr;
};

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
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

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
    const ServerChild server(folder);
    std::vector<std::string> requests;
    for (int player = 0; player < kPlayers; ++player) {
        for (int key = 0; key < kKeys; ++key)
            requests.push_back(fmt::format("GET {} HTTP/1.1\r\nHost: server\r\n\r\n",
                                           SignedGet(fmt::format("p{}", player), fmt::format("K{}", key))));
    }
    std::vector<int> crowd(kAddresses * kEach, -1);
    std::size_t next = 0;
    double longest = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (std::size_t i = round % kRoundsToReturn; i < crowd.size(); i += kRoundsToReturn) {
            if (crowd[i] >= 0) close(crowd[i]);
            crowd[i] = Connect(fmt::format("127.0.5.{}", 1 + i % kAddresses), server.Port(), 1024);
            const std::string& request = requests[next++ % requests.size()];
            if (crowd[i] >= 0) send(crowd[i], request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        longest = std::max(longest, AskTheTime(server.Port()));
        std::this_thread::sleep_until(start + kRound);
    }
    for (const int socket : crowd) {
        if (socket >= 0) close(socket);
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
    const ServerChild server(folder);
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

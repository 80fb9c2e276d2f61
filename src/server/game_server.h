#pragma once

#include <chrono>
#include <thread>

#include "server/answer_turns.h"
#include "server/connection_watch.h"
#include "server/scripts.h"

struct MHD_Daemon;

namespace spinwright::server {

struct ConnectionLimits {
    unsigned in_all = 0;
    unsigned per_address = 0;
};

struct ServerOptions {
    std::filesystem::path database;
    // A numeric IPv4 address.
    std::string address = "127.0.0.1";
    // Zero takes any free port.
    int port = 0;
    std::string sign_prefix;
    std::string sign_suffix;
    // The longest that a client may take over a request, from the connection's start or from the last
    // answer on it, until its answer has been sent.
    int request_seconds = 30;
    // How often the connections are looked over for those to cut, when nothing else wakes the server.
    int sweep_seconds = 1;
    // Past it, a write that would grow the database is rejected.
    std::uint64_t most_database_bytes = PlayerDatabase::kDefaultMostDatabaseBytes;
};

// Serves the scripts over HTTP, one request at a time and the addresses in turn, from a thread of its own.
class GameServer {
public:
    // Throws std::runtime_error with one clear line, and DamagedDatabase for a database that cannot be used.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int Port() const;

private:
    void Serve();

    Scripts scripts_;
    ConnectionLimits limits_;
    ConnectionWatch watch_;
    AnswerTurns turns_;
    std::chrono::seconds sweep_period_;
    MHD_Daemon* daemon_ = nullptr;
    // Written to stop the thread.
    int stop_ = -1;
    std::thread thread_;
};

}  // namespace spinwright::server

#pragma once

#include "server/scripts.h"

struct MHD_Daemon;

namespace spinwright::server {

struct ServerOptions {
    std::filesystem::path database;
    // A numeric IPv4 address.
    std::string address = "127.0.0.1";
    // Zero takes any free port.
    int port = 0;
    std::string sign_prefix;
    std::string sign_suffix;
};

// Serves the scripts over HTTP, one request at a time, from a thread of its own.
class GameServer {
public:
    // Throws std::runtime_error with one clear line.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int Port() const;

private:
    Scripts scripts_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace spinwright::server

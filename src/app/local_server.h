#pragma once

#include <filesystem>
#include <memory>

namespace spinwright {
namespace server {
class GameServer;
}

// The server that the game runs for itself when the settings name none.
class LocalServer {
public:
    static constexpr const char* kDatabaseName = "server.db";

    // Points the current device's settings at the new server, and counts the network as reachable.
    // Throws platform::StartupError.
    LocalServer();
    ~LocalServer();

private:
    std::unique_ptr<server::GameServer> server_;
};

}  // namespace spinwright

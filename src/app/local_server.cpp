#include "app/local_server.h"

#include "platform/device.h"
#include "platform/digest.h"
#include "server/game_server.h"

namespace spinwright {

LocalServer::LocalServer() {
    const server::ServerOptions options{.database = platform::DataFolder() / kDatabaseName,
                                        .sign_prefix = platform::RandomId().substr(0, 5),
                                        .sign_suffix = platform::RandomId().substr(0, 10)};
    try {
        server_ = std::make_unique<server::GameServer>(options);
    } catch (const std::runtime_error& error) {
        throw platform::StartupError(error.what());
    }
    platform::GameSettings& settings = platform::Settings();
    settings.server_host = options.address;
    settings.server_port = server_->Port();
    settings.sign_prefix = options.sign_prefix;
    settings.sign_suffix = options.sign_suffix;
    platform::Device::Current().OverrideReachability(platform::Reachability::LocalNetwork);
}

LocalServer::~LocalServer() = default;

}  // namespace spinwright

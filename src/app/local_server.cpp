#include "app/local_server.h"

#include "data/stores/local_store.h"
#include "platform/device.h"
#include "platform/digest.h"
#include "platform/log.h"
#include "server/game_server.h"
#include "server/sqlite.h"

namespace spinwright {
namespace {

// Sets the database aside with its journal. The next login finds the player unknown, registers the
// device again and uploads the local records, which brings the server's copy back.
void SetAside(const std::filesystem::path& database) {
    RenameAside(database.string());
    for (const char* journal : server::Sqlite::kJournals) RenameAside(database.string() + journal);
}

}  // namespace

LocalServer::LocalServer() {
    const server::ServerOptions options{.database = platform::DataFolder() / kDatabaseName,
                                        .sign_prefix = platform::RandomId().substr(0, 5),
                                        .sign_suffix = platform::RandomId().substr(0, 10)};
    try {
        try {
            server_ = std::make_unique<server::GameServer>(options);
        } catch (const server::DamagedDatabase& damage) {
            Log::Error("{}", damage.what());
            SetAside(options.database);
            server_ = std::make_unique<server::GameServer>(options);
        }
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

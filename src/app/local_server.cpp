#include "app/local_server.h"

#include "data/stores/local_store.h"
#include "platform/device.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/log.h"
#include "server/game_server.h"
#include "server/sqlite.h"

namespace spinwright {
namespace {

// Sets the database aside with its journals, under names that open together, so that the copy kept holds
// its last commits. The next login finds the player unknown, registers the device again and uploads the
// local records, which brings the server's copy back.
void SetAside(const std::filesystem::path& database) {
    const std::string aside = RenameAside(database.string()).value_or(database.string() + ".unreadable");
    for (const char* journal : server::Sqlite::kJournals) {
        const std::string from = database.string() + journal, to = aside + journal;
        std::error_code unknown;
        if (std::filesystem::symlink_status(from, unknown).type() == std::filesystem::file_type::not_found)
            continue;
        // Left by a copy set aside before and since removed; it belongs to no database now.
        RenameAside(to);
        std::filesystem::rename(from, to, unknown);
        if (unknown)
            throw platform::FileError(fmt::format("Cannot set {} aside: {}", from, unknown.message()));
    }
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
    } catch (const server::StorageTrouble& trouble) {
        const std::string database = options.database.string();
        using Cause = server::StorageTrouble::Cause;
        throw platform::StartupError(
            trouble.cause == Cause::kHeld
                ? fmt::format("服务器数据库 {} 被其他程序占用，请关掉那个程序后再启动", database)
            : trouble.cause == Cause::kFullDisk ? fmt::format("服务器数据库 {} 所在的磁盘已满", database)
                                                : fmt::format("服务器数据库 {} 已到容量上限", database));
    } catch (const std::runtime_error& error) {
        throw platform::StartupError(fmt::format("内置服务器无法启动：{}", error.what()));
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

/*
 * Starts the server as a child process and leaves a settings file with which a game can reach it.
 */
#include "support/server_process.h"

#include "app/local_server.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace spinwright {

ServerProcess::ServerProcess(const std::filesystem::path& folder, const std::vector<std::string>& options)
    : settings_file_(folder / "settings.json") {
    constexpr const char* kSecrets = R"("sign_prefix": "lantern", "sign_suffix": "lathe")";
    // The child is given this file, so it must exist before the start.
    platform::SaveFile(settings_file_, fmt::format("{{{}}}", kSecrets));
    process_.emplace(platform::ProgramFolder() / "spinwright-server", folder / LocalServer::kDatabaseName,
                     settings_file_, options);
    // The port is known only once the child runs, hence the second writing.
    platform::SaveFile(settings_file_, fmt::format(R"({{{}, "server_host": "127.0.0.1", "server_port": {}}})",
                                                   kSecrets, Port()));
}

}  // namespace spinwright

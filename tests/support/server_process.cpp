#include "support/server_process.h"

#include <cstdio>
#include <fstream>

#include "app/local_server.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace spinwright {

ServerProcess::ServerProcess(const std::filesystem::path& folder, const std::vector<std::string>& options)
    : settings_file_(folder / "settings.json") {
    constexpr const char* kSecrets = R"("sign_prefix": "lantern", "sign_suffix": "lathe")";
    platform::SaveFile(settings_file_, fmt::format("{{{}}}", kSecrets));

    std::vector<std::string> words{platform::ProgramFolder() / "spinwright-server",
                                   "--listen",
                                   "127.0.0.1:0",
                                   "--db",
                                   folder / LocalServer::kDatabaseName,
                                   "--settings",
                                   settings_file_};
    words.insert(words.end(), options.begin(), options.end());
    process_.emplace(std::move(words));
    for (std::optional<std::string> line; port_ == 0 && (line = process_->ReadLine());)
        std::sscanf(line->c_str(), "Listening on 127.0.0.1:%d", &port_);
    if (port_ == 0) throw std::runtime_error("spinwright-server did not start");
    platform::SaveFile(settings_file_, fmt::format(R"({{{}, "server_host": "127.0.0.1", "server_port": {}}})",
                                                   kSecrets, port_));
}

std::size_t ServerProcess::Memory() const {
    std::ifstream status(fmt::format("/proc/{}/status", Process()));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

}  // namespace spinwright

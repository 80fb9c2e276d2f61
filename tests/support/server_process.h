#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/server_child.h"

namespace spinwright {

// The real spinwright-server in a process of its own, on a free port, for as long as this object lives.
class ServerProcess {
public:
    // Its database is the one that ServerOf(folder) opens; the options go on its command line. Throws
    // when it does not come up.
    explicit ServerProcess(const std::filesystem::path& folder, const std::vector<std::string>& options = {});

    // The settings with which a game plays on this server.
    const std::filesystem::path& SettingsFile() const { return settings_file_; }
    // It listens on 127.0.0.1.
    int Port() const { return process_->Port(); }
    pid_t Process() const { return process_->Id(); }
    // The memory that it holds, in bytes.
    std::size_t Memory() const { return process_->Memory(); }

private:
    std::filesystem::path settings_file_;
    std::optional<ServerChild> process_;
};

}  // namespace spinwright

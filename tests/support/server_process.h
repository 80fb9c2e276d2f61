#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>

namespace spinwright {

// The real spinwright-server in a process of its own, on a free port, for as long as this object lives.
class ServerProcess {
public:
    // Its database is the one that ServerOf(folder) opens. Throws when it does not come up.
    explicit ServerProcess(const std::filesystem::path& folder);
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The settings with which a game plays on this server.
    const std::filesystem::path& SettingsFile() const { return settings_file_; }

private:
    void Stop();

    std::filesystem::path settings_file_;
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace spinwright

#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace spinwright {

// The real spinwright-server in a process of its own, on a free port, for as long as this object lives.
class ServerProcess {
public:
    // Its database is the one that ServerOf(folder) opens; the options go on its command line. Throws
    // when it does not come up.
    explicit ServerProcess(const std::filesystem::path& folder, const std::vector<std::string>& options = {});
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The settings with which a game plays on this server.
    const std::filesystem::path& SettingsFile() const { return settings_file_; }
    // It listens on 127.0.0.1.
    int Port() const { return port_; }
    pid_t Process() const { return process_; }
    // The memory that it holds, in bytes.
    std::size_t Memory() const;

private:
    void Stop();

    std::filesystem::path settings_file_;
    int port_ = 0;
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace spinwright

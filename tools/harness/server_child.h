#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/child_process.h"

namespace spinwright {

// A spinwright-server in a process of its own, listening on a free port of 127.0.0.1, for as long as this
// object lives.
class ServerChild {
public:
    // The options go on its command line after its address, database and settings. Throws when it does not
    // come up.
    ServerChild(const std::string& program, const std::filesystem::path& database,
                const std::filesystem::path& settings, const std::vector<std::string>& options = {});

    int Port() const { return port_; }
    pid_t Id() const { return process_.Id(); }
    // The processor time that it has used, in milliseconds.
    double CpuMilliseconds() const;
    // The memory that it holds, in bytes.
    std::size_t Memory() const;

private:
    static std::vector<std::string> Words(const std::string& program, const std::filesystem::path& database,
                                          const std::filesystem::path& settings,
                                          const std::vector<std::string>& options);

    ChildProcess process_;
    int port_ = 0;
};

}  // namespace spinwright

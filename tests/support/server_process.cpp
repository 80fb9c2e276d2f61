#include "support/server_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) process_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = fdopen(ends[0], "r");

    for (char line[512]; port_ == 0 && std::fgets(line, sizeof line, output_);)
        std::sscanf(line, "Listening on 127.0.0.1:%d", &port_);
    if (port_ == 0) {
        Stop();
        throw std::runtime_error("spinwright-server did not start");
    }
    platform::SaveFile(settings_file_, fmt::format(R"({{{}, "server_host": "127.0.0.1", "server_port": {}}})",
                                                   kSecrets, port_));
}

std::size_t ServerProcess::Memory() const {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

void ServerProcess::Stop() {
    if (process_ != 0) {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    std::fclose(output_);
}

}  // namespace spinwright

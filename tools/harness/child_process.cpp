/*
 * Starts a program with its standard output on a pipe, reads that pipe through a FILE, and
 * collects the exit status once. A process_ of 0 means that there is nothing left to signal or
 * wait for.
 */
#include "harness/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace spinwright {

ChildProcess::ChildProcess(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close when the program starts; only the copy made on its standard output stays
    // open in it.
    if (words.empty() || pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for a program");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end is open here, the reader would never see the end of the output.
    close(ends[1]);
    if (failure != 0) {
        // The destructor does not run when the constructor throws, so the read end is closed by
        // hand.
        close(ends[0]);
        throw std::runtime_error("cannot start " + words[0]);
    }
    output_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    Stop();
    if (output_) std::fclose(output_);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output_)) != EOF;) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    // A last line without a line break still counts, whereas an empty line gives an empty string
    // above.
    return line.empty() ? std::nullopt : std::optional(line);
}

std::string ChildProcess::ReadRest() {
    std::string output;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, output_))
        output.append(buffer, count);
    return output;
}

bool ChildProcess::Finish() {
    // Once the process has been reaped the status is -1, which does not read as a normal exit, so
    // a second call gives false.
    const int status = Reap();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ChildProcess::Stop() {
    // kill with 0 would signal this program's own process group.
    if (process_ != 0) kill(process_, SIGTERM);
    Reap();
}

int ChildProcess::Reap() {
    int status = -1;
    if (process_ != 0) {
        while (waitpid(process_, &status, 0) < 0 && errno == EINTR) {
        }
        process_ = 0;
    }
    return status;
}

}  // namespace spinwright

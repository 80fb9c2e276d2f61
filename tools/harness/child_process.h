#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace spinwright {

// A program in a process of its own, whose standard output this reads. It is asked to end when this goes.
class ChildProcess {
public:
    // The program is the first word. Throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> words);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line that it prints, without its end; none once its output has ended.
    std::optional<std::string> ReadLine();
    // All that it prints from here until it ends.
    std::string ReadRest();
    // Waits for it to end by itself, and tells whether it ended well.
    bool Finish();
    // Asks it to end, and waits until it has.
    void Stop();
    pid_t Id() const { return process_; }

private:
    // Its exit status, as waitpid gives it.
    int Reap();

    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace spinwright

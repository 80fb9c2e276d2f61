/*
 * Runs the server as a child process, learns its port from its output, and reads its use of
 * processor time and memory from /proc. Those figures need the process to be still there.
 */
#include "harness/server_child.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace spinwright {

std::vector<std::string> ServerChild::Words(const std::string& program, const std::filesystem::path& database,
                                            const std::filesystem::path& settings,
                                            const std::vector<std::string>& options) {
    // Port 0 lets the system choose a free port, which the server then prints.
    std::vector<std::string> words{program,  "--listen",   "127.0.0.1:0", "--db",
                                   database, "--settings", settings};
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

ServerChild::ServerChild(const std::string& program, const std::filesystem::path& database,
                         const std::filesystem::path& settings, const std::vector<std::string>& options)
    : process_(Words(program, database, settings, options)) {
    // Lines that do not match leave the port at 0, and reading goes on until one does or the
    // output ends. On the throw, process_ is already complete, so its destructor stops the
    // program.
    for (std::optional<std::string> line; port_ == 0 && (line = process_.ReadLine());)
        std::sscanf(line->c_str(), "Listening on 127.0.0.1:%d", &port_);
    if (port_ == 0) throw std::runtime_error(program + " did not start");
}

double ServerChild::CpuMilliseconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", Id()));
    std::string line;
    std::getline(stat, line);
    // The fields after the program's name, which may hold spaces, from the state on.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    // The state is word 0 here and field 3 of the file, so words 11 and 12 are fields 14 and 15,
    // user and system time. At 100 ticks a second, 25 ticks make 250 milliseconds.
    const double ticks = std::stod(words.at(11)) + std::stod(words.at(12));
    return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::size_t ServerChild::Memory() const {
    std::ifstream status(fmt::format("/proc/{}/status", Id()));
    for (std::string line; std::getline(status, line);) {
        // The figure is in kB, and std::stoul skips the blanks before it and stops at the unit:
        // 2048 kB gives 2097152.
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

}  // namespace spinwright

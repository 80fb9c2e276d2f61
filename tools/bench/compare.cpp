#include "bench/compare.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <sstream>

#include "bench/measurements.h"
#include "fmt/format.h"

namespace spinwright::bench {
namespace {

struct Figure {
    std::string unit;
    std::vector<double> ours, theirs;
};

// The lines "name value unit" that the program prints with these options.
std::string Output(const std::string& program, const std::vector<std::string>& options) {
    std::vector<std::string> words{program};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t count; failure == 0 && (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            output.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    int status = -1;
    if (failure == 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(program + " did not finish its measurements");
    return output;
}

void Read(const std::string& output, std::map<std::string, Figure>& figures, bool ours) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, unit;
        double value = 0;
        if (!(words >> name >> value >> unit)) continue;
        Figure& figure = figures[name];
        figure.unit = unit;
        (ours ? figure.ours : figure.theirs).push_back(value);
    }
}

}  // namespace

void CompareWith(const std::string& other_bench, int rounds, const std::vector<std::string>& options) {
    std::map<std::string, Figure> figures;
    for (int round = 1; round <= rounds; ++round) {
        Read(Output("/proc/self/exe", options), figures, true);
        Read(Output(other_bench, options), figures, false);
        std::cerr << fmt::format("round {} of {} measured", round, rounds) << std::endl;
    }
    for (const auto& [name, figure] : figures) {
        if (figure.ours.empty() || figure.theirs.empty()) continue;
        const double ours = Percentile(figure.ours, 50), theirs = Percentile(figure.theirs, 50);
        std::cout << fmt::format("{} {:.3f} {} {:.3f} {} {:.3f} x", name, ours, figure.unit, theirs,
                                 figure.unit, theirs != 0 ? ours / theirs : 0.0)
                  << std::endl;
    }
}

}  // namespace spinwright::bench

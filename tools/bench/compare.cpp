/*
 * Compares two builds by running each as a child process and parsing the figures it prints.
 * CompareWith alternates the runs, Read files every value under its name and side, and the medians
 * are compared once all rounds are over.
 */
#include "bench/compare.h"

#include <iostream>
#include <map>
#include <sstream>

#include "bench/measurements.h"
#include "fmt/format.h"
#include "harness/child_process.h"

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
    ChildProcess measuring(std::move(words));
    std::string output = measuring.ReadRest();
    // A child that fails ends the whole comparison, so no median rests on partial output.
    if (!measuring.Finish()) throw std::runtime_error(program + " did not finish its measurements");
    return output;
}

void Read(const std::string& output, std::map<std::string, Figure>& figures, bool ours) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, unit;
        double value = 0;
        // Skips lines that do not parse as a word, a number and a word.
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
        // On Linux this path leads to the running program itself, wherever it was started from.
        // Taking turns spreads a slow drift in the machine's speed over both builds.
        Read(Output("/proc/self/exe", options), figures, true);
        Read(Output(other_bench, options), figures, false);
        std::cerr << fmt::format("round {} of {} measured", round, rounds) << std::endl;
    }
    for (const auto& [name, figure] : figures) {
        // A figure that only one of the builds printed has nothing to be compared with.
        if (figure.ours.empty() || figure.theirs.empty()) continue;
        const double ours = Percentile(figure.ours, 50), theirs = Percentile(figure.theirs, 50);
        // With medians of 12 and 10 the line ends in "1.200 x". A zero on their side prints 0
        // instead of dividing.
        std::cout << fmt::format("{} {:.3f} {} {:.3f} {} {:.3f} x", name, ours, figure.unit, theirs,
                                 figure.unit, theirs != 0 ? ours / theirs : 0.0)
                  << std::endl;
    }
}

}  // namespace spinwright::bench

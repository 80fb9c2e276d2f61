#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

// To add a figure, write its function in a file of this folder, declare it here and give it a line in
// kFigures.
namespace spinwright::bench {

// The options start the game in a fresh data folder.
double ScoreSpeedup(DriverOptions options);
double CarveLogicMs(DriverOptions options);
double BrawlLogicMs(DriverOptions options);
double BattleMedianSeconds(DriverOptions options);
double BattleContacts(DriverOptions options);
double BattleFalloutPercent(DriverOptions options);
double BattleLongestSeconds(DriverOptions options);
double FirstWinPercent(DriverOptions options);

struct Figure {
    const char* name;
    const char* unit;
    double (*measure)(DriverOptions options);
};

inline constexpr Figure kFigures[] = {
    {"score_speedup", "x", ScoreSpeedup},
    {"carve_logic_ms", "ms", CarveLogicMs},
    {"brawl_logic_ms", "ms", BrawlLogicMs},
    {"battle_median_s", "s", BattleMedianSeconds},
    {"battle_contacts", "contacts", BattleContacts},
    {"battle_fallout_pct", "%", BattleFalloutPercent},
    {"battle_longest_s", "s", BattleLongestSeconds},
    {"first_win_pct", "%", FirstWinPercent},
};

// How long the action takes by the wall clock.
inline double Milliseconds(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The sample that this percentage of the samples do not exceed.
inline double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(
        static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size()))) - 1);
}

}  // namespace spinwright::bench

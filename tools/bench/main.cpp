#include <cstdlib>

#include "app/command_line.h"
#include "bench/measurements.h"

namespace spinwright::bench {
namespace {

// A data folder that goes away with this object.
struct Scratch {
    Scratch() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "spinwright-bench-XXXXXX";
};

DriverOptions InFolder(const std::string& folder) {
    return {.game = {.device = {.data_dir = folder}}};
}

// Several figures may come from one measurement, which is made only once.
template <auto measure>
const auto& Once() {
    static const auto result = measure(InFolder(Scratch().path));
    return result;
}

double MostDrawCalls() {
    return std::max({Once<TimeHub>().most_draw_calls, Once<TimeCarving>().most_draw_calls,
                     Once<TimeBrawls>().most_draw_calls, Once<TimeCatalogue>().most_draw_calls});
}

const struct {
    const char* name;
    const char* unit;
    double (*value)();
} kFigures[] = {
    {"start_ms", "ms", [] { return Once<StartMs>(); }},
    {"memory_mb", "MB", [] { return Once<MakeTour>().peak_memory_mb; }},
    {"memory_growth_pct", "%", [] { return Once<MakeTour>().memory_growth_percent; }},
    {"switch_stall_ms", "ms", [] { return Once<MakeTour>().longest_frame_ms; }},
    {"hub_frame_ms", "ms", [] { return Percentile(Once<TimeHub>().whole_ms, 95); }},
    {"carve_frame_ms", "ms", [] { return Percentile(Once<TimeCarving>().whole_ms, 95); }},
    {"brawl_frame_ms", "ms", [] { return Percentile(Once<TimeBrawls>().whole_ms, 95); }},
    {"catalogue_frame_ms", "ms", [] { return Percentile(Once<TimeCatalogue>().whole_ms, 95); }},
    {"draw_calls", "calls", MostDrawCalls},
    {"score_speedup", "x", [] { return Once<ScoreSpeedup>(); }},
    {"carve_logic_ms", "ms", [] { return Percentile(Once<TimeCarving>().logic_ms, 95); }},
    {"brawl_logic_ms", "ms", [] { return Percentile(Once<TimeBrawls>().logic_ms, 95); }},
    {"battle_median_s", "s", [] { return Once<MeasureBalance>().median_seconds; }},
    {"battle_contacts", "contacts", [] { return Once<MeasureBalance>().contacts; }},
    {"battle_fallout_pct", "%", [] { return Once<MeasureBalance>().fallout_percent; }},
    {"battle_longest_s", "s", [] { return Once<MeasureBalance>().longest_seconds; }},
    {"first_win_pct", "%", [] { return Once<FirstWinPercent>(); }},
    {"stalled_crowd_wait_ms", "ms", [] { return Once<LongestWaitBesideStalledCrowd>(); }},
    {"move_wait_ms", "ms", [] { return Once<WaitBehindLargestMove>(); }},
};

}  // namespace
}  // namespace spinwright::bench

int main(int argc, char** argv) {
    using namespace spinwright;
    Log::SetConsoleLevel(Log::Level::Fault);
    CLI::App app("Measures Spinwright, and prints one \"name value unit\" a line.", "spinwright-bench");
    app.set_version_flag("--version", app.get_name() + " " + platform::AppVersion());
    std::vector<std::string> known, chosen;
    std::string first_frame_folder;
    for (const auto& figure : bench::kFigures) known.emplace_back(figure.name);
    app.add_option("NAME", chosen, "The figures to measure; by default, all")->check(CLI::IsMember(known));
    app.add_option(bench::kFirstFrameOption, first_frame_folder)->group("");

    return RunProgram(app, argc, argv, [&] {
        if (!first_frame_folder.empty()) bench::DrawFirstFrame(bench::InFolder(first_frame_folder));
        for (const auto& figure : bench::kFigures) {
            if (!chosen.empty() && std::ranges::count(chosen, figure.name) == 0) continue;
            std::cout << fmt::format("{} {:.3f} {}", figure.name, figure.value(), figure.unit) << std::endl;
        }
        return 0;
    });
}

/*
 * Command line of the benchmark: parses the options, then measures the chosen figures, compares
 * with another build, or only draws a first frame. The table kFigures ties each name to a function
 * that takes its value from Once, which runs a measurement in a scratch folder and keeps the
 * result. The window's size and the settings file are shared through functions that return
 * references. Options write to them during parsing, and InFolder reads them when a measurement
 * starts, so parsing has to come first.
 */
#include <cstdlib>

#include "app/command_line.h"
#include "bench/compare.h"
#include "bench/measurements.h"

namespace spinwright::bench {
namespace {

// A data folder that goes away with this object.
struct Scratch {
    Scratch() {
        // mkdtemp creates the folder and writes its real name over the X's, in place. On failure
        // the throw leaves the destructor out, so nothing is removed.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~Scratch() {
        std::error_code ignored;
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor. A folder that cannot be removed is left behind.
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "spinwright-bench-XXXXXX";
};

// The window's size and the settings, which options may change.
glm::ivec2& WindowSize() {
    static glm::ivec2 size{540, 960};
    return size;
}

std::filesystem::path& SettingsFile() {
    static std::filesystem::path file;
    return file;
}

DriverOptions InFolder(const std::string& folder) {
    DriverOptions options{.game = {.device = {.data_dir = folder, .settings_file = SettingsFile()}}};
    options.game.window.width = WindowSize().x;
    options.game.window.height = WindowSize().y;
    return options;
}

// Several figures may come from one measurement, which is made only once.
template <auto measure>
const auto& Once() {
    // There is one static for each function given as the template argument, so memory_mb,
    // memory_growth_pct and switch_stall_ms share one tour. The temporary Scratch lives until the
    // end of this statement, so the folder outlasts the measurement and then goes. If the
    // measurement throws, nothing is kept and the next call measures again.
    static const auto result = measure(InFolder(Scratch().path));
    return result;
}

double MostDrawCalls() {
    // Asking for draw_calls alone still runs all four scenes.
    return std::max({Once<TimeHub>().most_draw_calls, Once<TimeCarving>().most_draw_calls,
                     Once<TimeBrawls>().most_draw_calls, Once<TimeCatalogue>().most_draw_calls});
}

// Names are also what NAME accepts and what a comparison matches by, so a renamed figure drops out
// when compared with a build that prints the old name. The functions run only when their row is
// printed.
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
    {"many_key_crowd_wait_ms", "ms", [] { return Once<LongestWaitBesideManyKeyCrowd>(); }},
    {"capped_upload_cpu_ms", "ms", [] { return Once<CpuPerUploadAtTheCap>(); }},
};

}  // namespace
}  // namespace spinwright::bench

int main(int argc, char** argv) {
    using namespace spinwright;
    Log::SetConsoleLevel(Log::Level::Fault);
    CLI::App app("Measures Spinwright, and prints one \"name value unit\" a line.", "spinwright-bench");
    app.set_version_flag("--version", app.get_name() + " " + platform::AppVersion());
    std::vector<std::string> known, chosen;
    std::string first_frame_folder, other_bench;
    int rounds = 3;
    for (const auto& figure : bench::kFigures) known.emplace_back(figure.name);
    app.add_option("NAME", chosen, "The figures to measure; by default, all")->check(CLI::IsMember(known));
    // The delimiter splits 720x1280 into a pair, and the range applies to each number.
    app.add_option_function<std::pair<int, int>>(
           "--size",
           [](const auto& size) {
               bench::WindowSize() = {size.first, size.second};
           },
           "The window's size, such as 720x1280")
        ->delimiter('x')
        ->check(CLI::Range(90, 8192))
        ->type_name("WxH");
    app.add_option("--settings", bench::SettingsFile(), "A file to read in place of settings.json")
        ->type_name("FILE");
    app.add_option("--against", other_bench,
                   "Another build's spinwright-bench, run in turn with this one; prints each figure as "
                   "\"name ours unit theirs unit ratio x\"")
        ->type_name("BENCH");
    app.add_option("--rounds", rounds, "How many times --against runs each build")->check(CLI::Range(1, 100));
    app.add_option("--pictures", bench::PictureFolder(),
                   "A folder in which to leave a picture of every 120th frame of each scene that is timed")
        ->type_name("DIR");
    app.add_option("--server", bench::ServerProgram(),
                   "The spinwright-server that the figures of a server in a process of its own run")
        ->type_name("PROGRAM");
    // The empty group keeps this option out of the help. StartMs passes it to the child it
    // launches.
    app.add_option(bench::kFirstFrameOption, first_frame_folder)->group("");

    return RunProgram(app, argc, argv, [&] {
        // Does not return when it succeeds, since DrawFirstFrame ends the process.
        if (!first_frame_folder.empty()) bench::DrawFirstFrame(bench::InFolder(first_frame_folder));
        if (!other_bench.empty()) {
            // Both builds get the same words. Size and settings are passed on only if given here,
            // and otherwise each build uses its own defaults. --against must stay out, or this
            // program's own runs would start comparisons in turn.
            std::vector<std::string> options = chosen;
            if (app.count("--size") > 0) {
                const glm::ivec2 size = bench::WindowSize();
                options.insert(options.end(), {"--size", fmt::format("{}x{}", size.x, size.y)});
            }
            if (app.count("--settings") > 0)
                options.insert(options.end(), {"--settings", bench::SettingsFile()});
            bench::CompareWith(other_bench, rounds, options);
            return 0;
        }
        for (const auto& figure : bench::kFigures) {
            // Without names everything is measured. The order is the table's, not that of the
            // command line.
            if (!chosen.empty() && std::ranges::count(chosen, figure.name) == 0) continue;
            // Measures while the line is being formatted. The flush after it shows each figure as
            // soon as it is known, in the form that Read in compare.cpp parses.
            std::cout << fmt::format("{} {:.3f} {}", figure.name, figure.value(), figure.unit) << std::endl;
        }
        return 0;
    });
}

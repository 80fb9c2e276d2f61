#include <cstdlib>

#include "app/command_line.h"
#include "bench/figures.h"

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

}  // namespace

int main(int argc, char** argv) {
    using namespace spinwright;
    Log::SetConsoleLevel(Log::Level::Fault);
    CLI::App app("Measures Spinwright, and prints one \"name value unit\" a line.", "spinwright-bench");
    app.set_version_flag("--version", app.get_name() + " " + platform::AppVersion());
    std::vector<std::string> known, chosen;
    for (const auto& figure : bench::kFigures) known.emplace_back(figure.name);
    app.add_option("NAME", chosen, "The figures to measure; by default, all")->check(CLI::IsMember(known));

    return RunProgram(app, argc, argv, [&] {
        for (const auto& figure : bench::kFigures) {
            if (!chosen.empty() && std::ranges::count(chosen, figure.name) == 0) continue;
            const Scratch folder;
            DriverOptions options;
            options.game.device.data_dir = folder.path;
            std::cout << fmt::format("{} {:.3f} {}", figure.name, figure.measure(options), figure.unit)
                      << std::endl;
        }
        return 0;
    });
}

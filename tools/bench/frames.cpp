/*
 * Times frames, scene switches and the program's start, and reads the process's memory from
 * Linux's /proc. FrameTimes::Add is the common step: it runs and draws one frame, and stores the
 * time of each stage. TimeDragging and MakeTour both start a fully stocked game and change scenes
 * through TimeSwitch. StartMs launches this program again, and that child ends in DrawFirstFrame.
 */
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "bench/measurements.h"
#include "data/sync/user_data_manager.h"
#include "devtools/cheats/modifier_test.h"
#include "engine/render/renderer.h"
#include "fmt/ranges.h"
#include "framework/constants/assets_name.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/k_scene_manager.h"

namespace spinwright::bench {
namespace {

// A line such as "VmRSS" of the process's status, in megabytes.
double MemoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The extra 1 skips the colon after the name. The number is in kB and stod stops at the
        // unit, so "VmRSS: 204800 kB" gives 200.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("this system does not tell a process its memory");
}

// The game, for a player with every design, skin and suit who has seen the story and the notices.
std::unique_ptr<Driver> StartWithEverything(DriverOptions options) {
    options.game.scene = "Empty";
    options.frame_rate = 60;
    auto game = std::make_unique<Driver>(options);
    UserDataManager::Instance();
    ModifierTest::Instance().CreateRandomUserGyroInfo();
    for (const char* key : {AllPrefs::ShowStoryView, AllPrefs::FirstLogin}) PrefsConfig::SetBool(key, false);
    game->Wait(2);
    return game;
}

FrameTimes TimeSwitch(Driver& game, const std::string& scene) {
    FrameTimes times;
    // Draws once before the clock starts, so that work left from the old scene is not charged to
    // the switch.
    game.GetEngine().Draw(true);
    const double leaving = Milliseconds([&] { KSceneManager::Instance().AsynLoadScene(scene); });
    // Runs at least one frame even if the loading view never shows, which front() below needs.
    // These times have no scene name, so Add neither looks for dialogs nor saves pictures during a
    // switch.
    do times.Add(game);
    while (game.Sees("AsynLoadingView"));
    times.Add(game);
    // The call that starts the switch holds up the first frame, so its time counts towards that
    // one.
    times.whole_ms.front() += leaving;
    return times;
}

// The finger swings to and fro around that point, which turns the hub and scrolls a list.
FrameTimes TimeDragging(const DriverOptions& options, const std::string& scene, Vec2 middle, Vec2 swing,
                        const std::string& name) {
    const auto game = StartWithEverything(options);
    TimeSwitch(*game, scene);
    game->Press(middle);
    FrameTimes times{.scene = name};
    for (int frame = 0; frame < 480; ++frame) {
        // One full swing takes 2π · 38, or about 239 frames, so the 480 frames hold two.
        Input::Push(Input::PointerMove{middle + swing * std::sin(frame / 38.0f)});
        times.Add(*game);
    }
    return times;
}

}  // namespace

void FrameTimes::Add(Driver& game) {
    logic_ms.push_back(Milliseconds([&] { game.Frames(); }));
    // Checks and screenshots come after both times are stored, so they never count towards this
    // frame.
    whole_ms.push_back(logic_ms.back() + Milliseconds([&] { game.GetEngine().Draw(true); }));
    most_draw_calls = std::max(most_draw_calls, render::DrawCallCount());
    constexpr std::size_t kFramesApart = 120;
    if (scene.empty() || whole_ms.size() % kFramesApart != 0) return;
    // A dialog left over the scene would be timed in its place.
    if (game.Sees(AssetsName::UIViewName::UI_CUSTOM_DIALOG_VIEW)) {
        throw std::runtime_error(
            fmt::format("a dialog covers the {} scene: {}", scene, fmt::join(game.Texts(), " / ")));
    }
    if (!PictureFolder().empty()) {
        // Frame 240 of the hub is saved as hub_2.png.
        game.GetEngine().SaveScreenshot(PictureFolder() /
                                        fmt::format("{}_{}.png", scene, whole_ms.size() / kFramesApart));
    }
}

std::filesystem::path& PictureFolder() {
    static std::filesystem::path folder;
    return folder;
}

FrameTimes TimeHub(DriverOptions options) {
    return TimeDragging(options, SceneNameDefine::MainScene, {540, 1400}, {250, 0}, "hub");
}

FrameTimes TimeCatalogue(DriverOptions options) {
    return TimeDragging(options, SceneNameDefine::illustratedScene, {540, 400}, {0, 380}, "catalogue");
}

Tour MakeTour(DriverOptions options) {
    using namespace SceneNameDefine;
    // Forgets the peak that earlier measurements reached.
    malloc_trim(0);
    // The kernel sets the peak, VmHWM, back to the present use when 5 is written here. Freed
    // memory is handed back first, or it would still be part of that.
    std::ofstream("/proc/self/clear_refs") << 5;

    const auto game = StartWithEverything(options);
    const std::array away{GenerateScene, BattleScene, ShopScene, CollectScene, illustratedScene};
    Tour tour;
    double early_memory = 0;
    for (int count = 1; count <= 60; ++count) {
        // Odd counts go to the hub and even ones to the next scene away from it: 2 gives index 1,
        // 8 gives index 4 and 10 gives index 0.
        const FrameTimes times = TimeSwitch(*game, count % 2 ? MainScene : away[count / 2 % away.size()]);
        tour.longest_frame_ms = std::max(tour.longest_frame_ms, Percentile(times.whole_ms, 100));
        // By now each scene has been loaded once, so first-time loading does not pass for growth.
        // Counts 10 and 60 both end in GenerateScene, which makes the two readings comparable.
        if (count == 10) early_memory = MemoryMb("VmRSS");
    }
    tour.memory_growth_percent = 100 * (MemoryMb("VmRSS") / early_memory - 1);
    tour.peak_memory_mb = MemoryMb("VmHWM");
    return tour;
}

double StartMs(DriverOptions options) {
    std::string program = "/proc/self/exe", option = kFirstFrameOption, folder = options.game.device.data_dir;
    // This is the child's entire environment. It turns off Mesa's shader cache, so that a start
    // does not profit from earlier ones.
    std::string no_cache = "MESA_SHADER_CACHE_DISABLE=true";
    char* arguments[] = {program.data(), option.data(), folder.data(), nullptr};
    char* environment[] = {no_cache.data(), nullptr};
    return Milliseconds([&] {
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment) == 0)
            waitpid(child, &status, 0);
        // The status stays -1 if the child could not be spawned, so that case and a failed child
        // both end here.
        if (status != 0) throw std::runtime_error("the game did not reach its first frame");
    });
}

void DrawFirstFrame(DriverOptions options) {
    Driver game(options);
    game.GetEngine().Draw(true);
    // Shutting down is no part of starting.
    _exit(0);
}

}  // namespace spinwright::bench

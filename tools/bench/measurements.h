#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "drive/driver.h"

// What the figures of main.cpp are taken from. The options start the game in a fresh data folder, in a
// window of 540x960.
namespace spinwright::bench {

// Where each scene's FrameTimes leave a picture of every 120th frame, if anywhere (--pictures).
std::filesystem::path& PictureFolder();

// Frames at 60 a second, each timed without its drawing and with it.
struct FrameTimes {
    // Plays, draws and finishes one frame.
    void Add(Driver& game);

    // The scene's, which names its pictures.
    std::string scene;
    std::vector<double> logic_ms, whole_ms;
    int most_draw_calls = 0;
};

FrameTimes TimeHub(DriverOptions options);
FrameTimes TimeCarving(DriverOptions options);
FrameTimes TimeBrawls(DriverOptions options);
FrameTimes TimeCatalogue(DriverOptions options);

// Sixty scene switches, drawn, by a player who owns everything.
struct Tour {
    double longest_frame_ms = 0;
    double peak_memory_mb = 0;
    double memory_growth_percent = 0;
};
Tour MakeTour(DriverOptions options);

// Ladder battles between equals. Each figure is that of the rarity which does worst in it.
struct Balance {
    double median_seconds = 0;
    double contacts = 1e9;
    double fallout_percent = 0;
    double longest_seconds = 0;
};
Balance MeasureBalance(DriverOptions options);
double FirstWinPercent(DriverOptions options);

double ScoreSpeedup(DriverOptions options);

// The longest that a player on an address of its own waits for the local server's time while a crowd
// of 15 addresses downloads a value of 64 KiB again and again without reading it.
double LongestWaitBesideStalledCrowd(DriverOptions options);
// The longest that a request waits behind the move of a player of the most keys allowed, each of 64 KiB,
// to a UID that holds as many.
double WaitBehindLargestMove(DriverOptions options);
// The spinwright-server that the next two run in a process of its own: by default, the one beside the bench.
std::string& ServerProgram();
// The longest that a player on an address of its own waits for the time while a crowd of 15 addresses
// downloads 4,200 values of 64,000 bytes in turn without reading them.
double LongestWaitBesideManyKeyCrowd(DriverOptions options);
// The server's CPU time for each small upload of a player whose values fill nearly all of its bytes.
double CpuPerUploadAtTheCap(DriverOptions options);

// Starts this program again with kFirstFrameOption, and no shader cache, to run DrawFirstFrame.
double StartMs(DriverOptions options);
inline constexpr const char* kFirstFrameOption = "--first-frame";
void DrawFirstFrame(DriverOptions options);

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

#include "engine/frame_pacer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace spinwright {
namespace {

using Clock = LoopClock::Clock;
using std::chrono::nanoseconds;

// A display that says it refreshes `rate` times a second, on a clock of its own that the frames' work and the
// loop's sleeps move on too, so that nothing here depends on how busy the machine is. Its swap returns at the
// first refresh that is at least the swap interval after the last swap's. A sleep wakes up to a millisecond
// late, as a real one does; and a real display runs a little off the rate it gives.
class StandInDisplay final : public Display, public LoopClock {
public:
    struct Options {
        bool waits = true;
        bool tells_rate = true;
        double off_by = 0.001;
        // The first this many swaps return 12.5 to 16.7 ms after the last one instead, whatever the interval:
        // up to 80 frames a second on a display that says it shows 60.
        std::size_t early_swaps = 0;
    };
    StandInDisplay(int rate, Options options)
        : rate_(rate), options_(options), refresh_(1e9 / rate / (1 + options.off_by)) {}
    explicit StandInDisplay(int rate) : StandInDisplay(rate, Options{}) {}

    void Present() override {
        if (swaps.size() < options_.early_swaps) {
            const auto gap = std::chrono::microseconds(12'500 + swaps.size() * 1'303 % 4'200);
            now_ = std::max(now_, swaps.empty() ? now_ : swaps.back() + gap);
        } else if (options_.waits && interval_ > 0) {
            long refresh = std::max(last_refresh_ + interval_, RefreshAtOrAfter(now_));
            now_ = RefreshTime(refresh);
            last_refresh_ = refresh;
        }
        swaps.push_back(now_);
    }
    int RefreshRate() const override { return options_.tells_rate ? rate_ : 0; }
    bool SetSwapInterval(int interval) override {
        interval_ = interval;
        return true;
    }
    Clock::time_point Now() override { return now_; }
    void SleepUntil(Clock::time_point due) override {
        now_ = std::max(now_, due);
        wakes.push_back(now_);
        now_ += std::chrono::microseconds(100 + wakes.size() * 337 % 900);
    }
    void Work(nanoseconds time) { now_ += time; }

    // Between one time and the next, after the first few, in refreshes of the display.
    std::vector<double> Intervals(const std::vector<Clock::time_point>& times, std::size_t from = 0) const {
        std::vector<double> intervals;
        for (std::size_t i = from + 5; i < times.size(); ++i)
            intervals.push_back(double((times[i] - times[i - 1]).count()) / refresh_);
        return intervals;
    }

    std::vector<Clock::time_point> swaps, wakes;

private:
    Clock::time_point RefreshTime(long refresh) const {
        return Clock::time_point(nanoseconds(std::llround(refresh * refresh_)));
    }
    long RefreshAtOrAfter(Clock::time_point time) const {
        long refresh = std::lround(time.time_since_epoch().count() / refresh_) - 1;
        while (RefreshTime(refresh) < time) ++refresh;
        return refresh;
    }

    int rate_;
    Options options_;
    // In nanoseconds.
    double refresh_;
    int interval_ = 0;
    long last_refresh_ = -1;
    Clock::time_point now_{nanoseconds(1)};
};

// Plays frames whose work takes 2 to 6 ms more than `work`, and gives the intervals between their swaps.
std::vector<double> Play(StandInDisplay& display, FramePacer& pacer, int frames_per_second, int frames = 120,
                         nanoseconds work = {}) {
    const std::size_t from = display.swaps.size();
    for (int frame = 0; frame < frames; ++frame) {
        display.Work(work + std::chrono::milliseconds(2 + frame * 7 % 5));
        pacer.EndFrame(frames_per_second);
    }
    return display.Intervals(display.swaps, from);
}

TEST(FramePacerTest, TheDisplayPacesTheFramesWhereItsRateIsAWholeMultipleOfTheirs) {
    const struct {
        int rate, frames_per_second;
        Pacing pacing;
    } cases[] = {
        {60, 60, {1, false}},   {60, 30, {2, false}}, {60, 20, {3, false}}, {120, 60, {2, false}},
        {59, 60, {1, false}},   {144, 60, {1, true}}, {144, 30, {1, true}}, {144, 20, {1, true}},
        {144, 144, {1, false}}, {75, 30, {1, true}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.rate << " Hz, " << each.frames_per_second << " fps");
        EXPECT_EQ(ChoosePacing(each.rate, each.frames_per_second), each.pacing);

        StandInDisplay display(each.rate);
        FramePacer pacer(display, display);
        const auto intervals = Play(display, pacer, each.frames_per_second);
        EXPECT_EQ(pacer.Current(), each.pacing);
        const auto [shortest, longest] = std::ranges::minmax(intervals);
        if (!each.pacing.by_clock) {
            // Every frame lasts the same whole number of refreshes, and the loop never sleeps.
            EXPECT_NEAR(shortest, each.pacing.swap_interval, 1e-6);
            EXPECT_NEAR(longest, each.pacing.swap_interval, 1e-6);
            EXPECT_THAT(display.wakes, testing::IsEmpty());
        } else {
            // A rate that the display's does not divide: frames of uneven lengths that keep the rate on
            // average, and drop none.
            EXPECT_LT(longest, 2.0 * each.rate / each.frames_per_second);
            const double mean = (display.swaps.back() - display.swaps[4]).count() / 1e9 / intervals.size();
            EXPECT_NEAR(mean * each.frames_per_second, 1, 0.03);
        }
    }
}

TEST(FramePacerTest, AChangeOfFrameRateOrDisplayChoosesAgain) {
    StandInDisplay display(60);
    FramePacer pacer(display, display);
    for (const int frames_per_second : {60, 30, 20, 60}) {
        const auto intervals = Play(display, pacer, frames_per_second, 20);
        EXPECT_EQ(pacer.Current().swap_interval, 60 / frames_per_second);
        EXPECT_THAT(intervals, testing::Each(testing::DoubleNear(60 / frames_per_second, 1e-6)));
    }
}

TEST(FramePacerTest, ADisplayThatDoesNotWaitOrKeepsItsRateToItselfLeavesThePacingToTheClock) {
    for (const bool waits : {false, true}) {
        StandInDisplay display(60, {.waits = waits, .tells_rate = !waits});
        FramePacer pacer(display, display);
        Play(display, pacer, 30);
        EXPECT_TRUE(pacer.Current().by_clock);
        // After the swaps that proved it, the loop sleeps to the clock's every thirtieth of a second.
        const auto wakes = display.Intervals(display.wakes);
        EXPECT_THAT(std::vector(wakes.end() - 60, wakes.end()), testing::Each(testing::DoubleNear(2, 0.01)));
    }
}

// The intervals between the last `count` swaps, in frames of the rate.
std::vector<double> LastFrames(const StandInDisplay& display, int frames_per_second, std::size_t count) {
    std::vector<double> frames;
    for (std::size_t i = display.swaps.size() - count; i < display.swaps.size(); ++i)
        frames.push_back((display.swaps[i] - display.swaps[i - 1]).count() / 1e9 * frames_per_second);
    return frames;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

TEST(FramePacerTest, TheSwapPacesOnlyWhileTheFramesComeNoFasterThanTheirRate) {
    const struct {
        const char* display;
        StandInDisplay::Options options;
        nanoseconds work;
        bool by_clock;
        // Bounds of the last two seconds' frames, in frames of the rate. The clock paces when the frames
        // begin, so the time that their work takes varies the swaps.
        double shortest, longest;
    } cases[] = {
        {"waits", {}, {}, false, 1, 1},
        {"returns early", {.early_swaps = SIZE_MAX}, {}, true, 0.75, 1.25},
        {"is slower than it says", {.off_by = -1.0 / 6}, {}, false, 1.2, 1.2},
        {"waits for frames slower than the period", {}, std::chrono::milliseconds(16), false, 2, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "a display that " << each.display);
        StandInDisplay display(60, each.options);
        FramePacer pacer(display, display);
        Play(display, pacer, 60, 600, each.work);
        EXPECT_EQ(pacer.Current().by_clock, each.by_clock);
        const auto frames = LastFrames(display, 60, 120);
        const auto [shortest, longest] = std::ranges::minmax(frames);
        EXPECT_GE(shortest, each.shortest - 0.002);
        EXPECT_LE(longest, each.longest + 0.002);
        if (each.by_clock) {
            EXPECT_NEAR(Mean(frames), 1, 0.01);
        } else {
            // Nothing to sleep for: the swap waited.
            EXPECT_THAT(display.wakes, testing::IsEmpty());
        }
    }
}

TEST(FramePacerTest, TheSwapIsTriedAgainLaterAndLessOftenEachTimeItFails) {
    // A swap that begins to wait after ten seconds, as a compositor may once it is ready.
    StandInDisplay fixed(60, {.early_swaps = 700});
    FramePacer pacer(fixed, fixed);
    Play(fixed, pacer, 60, 2'400);
    EXPECT_FALSE(pacer.Current().by_clock);
    EXPECT_THAT(LastFrames(fixed, 60, 600), testing::Each(testing::DoubleNear(1, 0.002)));

    // One that never does costs the rate a second's fast frames at each trial, fewer and fewer of them.
    StandInDisplay early(60, {.early_swaps = SIZE_MAX});
    FramePacer doubting(early, early);
    Play(early, doubting, 60, 60 * 120);
    EXPECT_TRUE(doubting.Current().by_clock);
    EXPECT_NEAR(Mean(LastFrames(early, 60, 60 * 115)), 1, 0.01);
}

}  // namespace
}  // namespace spinwright

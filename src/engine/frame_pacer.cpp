#include "engine/frame_pacer.h"

#include <cstdlib>
#include <thread>

#include "platform/log.h"

namespace spinwright {
namespace {

// A display of 59.94 Hz may be reported as 59.
constexpr int kRateSlack = 1;
// Swaps in a row that come this much before the frame is due give the display's pacing up.
constexpr int kEarlySwapsToDisbelieve = 8;
constexpr double kEarlyShare = 0.75;

}  // namespace

Pacing ChoosePacing(int refresh_rate, int frames_per_second) {
    if (refresh_rate <= 0 || frames_per_second <= 0) return {};
    const int interval = (refresh_rate + frames_per_second / 2) / frames_per_second;
    if (interval < 1 || std::abs(refresh_rate - interval * frames_per_second) > kRateSlack) return {};
    return {.swap_interval = interval, .by_clock = false};
}

void LoopClock::SleepUntil(Clock::time_point due) {
    std::this_thread::sleep_until(due);
}

FramePacer::FramePacer(Display& display) : FramePacer(display, steady_clock_) {}

FramePacer::FramePacer(Display& display, LoopClock& clock)
    : display_(display), clock_(clock), last_swap_(clock.Now()), due_(last_swap_) {}

void FramePacer::Choose(int frames_per_second) {
    const int refresh_rate = display_.RefreshRate();
    if (frames_per_second == frames_per_second_ && refresh_rate == refresh_rate_) return;
    frames_per_second_ = frames_per_second;
    refresh_rate_ = refresh_rate;
    Pacing wanted = swap_waits_ ? ChoosePacing(refresh_rate, frames_per_second) : Pacing{};
    if (wanted == pacing_) return;
    if (!wanted.by_clock && !display_.SetSwapInterval(wanted.swap_interval)) wanted = {};
    // As before: the swap still waits for the next refresh, so that nothing tears.
    if (wanted.by_clock) display_.SetSwapInterval(wanted.swap_interval);
    pacing_ = wanted;
    Log::Info("{} frames a second on a display of {} Hz, paced by {}", frames_per_second, refresh_rate,
              pacing_.by_clock ? "the clock"
                               : fmt::format("the display every {} refreshes", pacing_.swap_interval));
}

void FramePacer::EndFrame(int frames_per_second, bool drawn) {
    using Clock = LoopClock::Clock;
    Choose(frames_per_second);
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / frames_per_second));
    if (drawn) {
        display_.Present();
        const Clock::time_point now = clock_.Now();
        const bool early =
            now - last_swap_ < std::chrono::duration_cast<Clock::duration>(period * kEarlyShare);
        last_swap_ = now;
        if (!pacing_.by_clock) {
            early_swaps_ = early ? early_swaps_ + 1 : 0;
            if (early_swaps_ < kEarlySwapsToDisbelieve) {
                due_ = now;
                return;
            }
            Log::Info("The swap does not wait for the display");
            swap_waits_ = false;
            refresh_rate_ = -1;
        }
    }
    // A late frame starts the count afresh, so that the next ones do not rush to catch up.
    due_ = std::max(due_ + period, clock_.Now());
    clock_.SleepUntil(due_);
}

}  // namespace spinwright

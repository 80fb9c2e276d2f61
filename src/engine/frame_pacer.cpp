#include "engine/frame_pacer.h"

#include <cstdlib>
#include <thread>

#include "platform/log.h"

namespace spinwright {
namespace {

// A display of 59.94 Hz may be reported as 59.
constexpr int kRateSlack = 1;
// A second's worth of swaps that come this much faster than the frame rate give the display's pacing up. A
// swap that waits cannot, even after a hitch lets it queue a frame or two.
constexpr double kFastShare = 0.95;
// When the swap is tried again, doubling each time it fails.
constexpr std::chrono::seconds kFirstRetry{4}, kLastRetry{64};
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
    : display_(display), clock_(clock), retry_after_(kFirstRetry), due_(clock.Now()) {}

void FramePacer::Choose(int frames_per_second) {
    const int refresh_rate = display_.RefreshRate();
    if (frames_per_second == frames_per_second_ && refresh_rate == refresh_rate_) return;
    frames_per_second_ = frames_per_second;
    refresh_rate_ = refresh_rate;
    window_swaps_ = 0;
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

bool FramePacer::SwapsKeptTheRate(TimePoint now, LoopClock::Clock::duration period) {
    // The first swap after a change may still be the old pacing's, so the window starts there.
    if (window_swaps_++ == 0) window_start_ = now;
    if (window_swaps_ <= frames_per_second_) return true;
    const auto expected = period * (window_swaps_ - 1);
    window_swaps_ = 0;
    if (now - window_start_ >=
        std::chrono::duration_cast<LoopClock::Clock::duration>(expected * kFastShare)) {
        retry_after_ = kFirstRetry;
        return true;
    }
    Log::Info("The swap does not wait for the display; trying it again in {} s",
              std::chrono::duration_cast<std::chrono::seconds>(retry_after_).count());
    swap_waits_ = false;
    retry_at_ = now + retry_after_;
    retry_after_ = std::min<LoopClock::Clock::duration>(retry_after_ * 2, kLastRetry);
    refresh_rate_ = -1;
    return false;
}

void FramePacer::EndFrame(int frames_per_second, bool drawn) {
    using Clock = LoopClock::Clock;
    if (!swap_waits_ && clock_.Now() >= retry_at_) {
        swap_waits_ = true;
        refresh_rate_ = -1;
    }
    Choose(frames_per_second);
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / frames_per_second));
    if (drawn) {
        display_.Present();
        const Clock::time_point now = clock_.Now();
        if (!pacing_.by_clock && SwapsKeptTheRate(now, period)) {
            due_ = now;
            return;
        }
    } else {
        window_swaps_ = 0;
    }
    // A late frame starts the count afresh, so that the next ones do not rush to catch up.
    due_ = std::max(due_ + period, clock_.Now());
    clock_.SleepUntil(due_);
}

}  // namespace spinwright

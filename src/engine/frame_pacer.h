#pragma once

#include <chrono>

namespace spinwright {

// The swap of the window's buffers, and the display that it can wait for. The window is one; a test has its
// own.
class Display {
public:
    // Shows the frame. With a swap interval of n it returns at the n-th refresh after the last swap's.
    virtual void Present() = 0;
    // Refreshes in a second, or 0 while that is not known.
    virtual int RefreshRate() const = 0;
    // False when the swap cannot be made to wait for the display so.
    virtual bool SetSwapInterval(int interval) = 0;

protected:
    ~Display() = default;
};

// How the main loop holds a frame rate.
struct Pacing {
    // The refreshes that each swap waits for.
    int swap_interval = 1;
    // After the swap the loop sleeps until the next frame is due.
    bool by_clock = true;

    bool operator==(const Pacing&) const = default;
};

// The display paces the frames where its rate is a whole multiple of theirs; elsewhere the clock does.
Pacing ChoosePacing(int refresh_rate, int frames_per_second);

// Where the main loop's time comes from; a test gives one that the stand-in display moves on.
class LoopClock {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~LoopClock() = default;
    virtual Clock::time_point Now() { return Clock::now(); }
    virtual void SleepUntil(Clock::time_point due);
};

// Ends each frame of the main loop: shows it, and waits until the next is due.
class FramePacer {
public:
    explicit FramePacer(Display& display);
    FramePacer(Display& display, LoopClock& clock);

    // A frame that is not drawn, as while the window is minimised, is paced by the clock.
    void EndFrame(int frames_per_second, bool drawn = true);
    const Pacing& Current() const { return pacing_; }

private:
    void Choose(int frames_per_second);

    using TimePoint = LoopClock::Clock::time_point;
    // Whether the swaps since the window began came at the frame rate; false gives the display's pacing up.
    bool SwapsKeptTheRate(TimePoint now, LoopClock::Clock::duration period);

    Display& display_;
    LoopClock steady_clock_;
    LoopClock& clock_;
    Pacing pacing_{.swap_interval = 0};
    int frames_per_second_ = 0;
    int refresh_rate_ = -1;
    // A swap that claims to wait but lets frames come faster than their rate is not believed until retry_at_.
    bool swap_waits_ = true;
    TimePoint retry_at_{};
    LoopClock::Clock::duration retry_after_;
    // The swaps paced by the display since window_start_.
    int window_swaps_ = 0;
    TimePoint window_start_{}, due_{};
};

}  // namespace spinwright

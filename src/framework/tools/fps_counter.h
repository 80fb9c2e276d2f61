#pragma once

#include <chrono>

#include "framework/core/singleton.h"

namespace spinwright {

// Applies the stored frame rate at start-up and, once shown, displays the measured one.
class FPSCounter : public MMOSingleton<FPSCounter> {
public:
    void Show();
    void Close();
    void SetGameFrameRate(int frames_per_second) const;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr float updateInterval = 1;

    void OnEnable() override { lastSample = Clock::now(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnImmediateDraw() override;

    float accum = 0;
    int frames = 0;
    float timeleft = updateInterval;
    float fps = 15;
    Clock::time_point lastSample;
};

}  // namespace spinwright

/*
 * Measures the frame rate over intervals of about a second and draws the latest figure.
 * OnFirstFrame applies the stored target rate and then disables the component, so measuring waits
 * for Show.
 */
#include "framework/tools/fps_counter.h"

#include "engine/engine.h"
#include "engine/ui/immediate.h"
#include "framework/constants/names.h"
#include "platform/device.h"

namespace spinwright {

void FPSCounter::Show() {
    Log::Info("Show GameFrameRate");
    SetEnabled(true);
}

void FPSCounter::Close() {
    Log::Info("Close GameFrameRate");
    SetEnabled(false);
}

void FPSCounter::SetGameFrameRate(int frames_per_second) const {
    Application::SetTargetFrameRate(frames_per_second);
}

void FPSCounter::OnFirstFrame() {
    SetGameFrameRate(platform::Prefs().GetInt(AllPrefs::GameFrameRate, 60));
    Close();
}

void FPSCounter::OnFrame() {
    const auto now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - std::exchange(lastSample, now)).count();
    ++frames;
    // The floor prevents a division by zero when two samples coincide.
    accum += 1 / std::max(seconds, 1e-6f);
    timeleft -= seconds;
    if (timeleft > 0) return;
    // This averages the rates of single frames, not frames over time: frames of 0.01 and 0.03
    // seconds give about 66.7, not 50. Both sums restart at zero.
    fps = std::exchange(accum, 0.0f) / std::exchange(frames, 0);
    timeleft = updateInterval;
}

void FPSCounter::OnImmediateDraw() {
    // The outline keeps black figures readable against the night.
    constexpr auto kStyle = ui::TextStyle{.size = 28, .color = kBlack, .outline = kWhite}.Left().Top();
    ui::Immediate::Label({0, 120, 300, 300}, fmt::format("FPS:{:.2f}", fps), kStyle);
}

}  // namespace spinwright

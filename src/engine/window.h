#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/frame_pacer.h"

struct SDL_Window;
union SDL_Event;

namespace spinwright {

struct WindowOptions {
    std::string title;
    // Zero picks the largest portrait window that suits the desktop.
    int width = 0;
    int height = 0;
    // Needs no display and no sound device, and takes no events from the system.
    bool off_screen = false;
};

// The window with its OpenGL ES 3 context. It turns the system's events into Input's.
class Window final : public Display {
public:
    // Throws platform::StartupError when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Returns false once the player has closed the window.
    bool PumpEvents();
    bool IsMinimised() const;
    void Present() override;
    int RefreshRate() const override { return refresh_rate_; }
    bool SetSwapInterval(int interval) override;

private:
    void Close();
    void MeasureScreen();
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;
    float FingerSpread() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool off_screen_ = false;
    int refresh_rate_ = 0;
    std::map<std::int64_t, Vec2> fingers_;
};

}  // namespace spinwright

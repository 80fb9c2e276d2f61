#pragma once

#include <filesystem>
#include <functional>

#include "engine/window.h"

namespace spinwright {

// The main loop. One engine exists at a time, inside the life of a platform::Device; ending it
// destroys every scene object and all per-run state.
class Engine {
public:
    // Throws platform::StartupError when the game cannot run here.
    explicit Engine(const WindowOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Plays in real time until the window is closed or the game quits.
    void Run();

    // Everything in a frame but the drawing.
    void Step(float seconds);
    // Draws the world as it stands; with `finish` it waits until the picture is complete.
    void Draw(bool finish = false);
    // Draws, and writes the window's picture as a PNG file.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    Window window_;
};

// What the game may ask of the main loop.
namespace Application {

void SetTargetFrameRate(int frames_per_second);
int TargetFrameRate();
// Ends the main loop after this frame.
void Quit();
bool IsQuitting();
// What closing the window does: quits, unless the check says no. The check may ask the player first.
void Close();
void SetCloseCheck(std::function<bool()> may_close);

}  // namespace Application
}  // namespace spinwright

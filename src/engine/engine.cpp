/*
 * Runs the game one frame at a time. Each pass of Run pumps the window's events, measures the time
 * since the last pass, hands it to Step, draws, and lets the pacer wait. Step reads no clock for
 * its length, so a caller can also drive it with seconds of its own choosing. The Application
 * functions share one per-run LoopState with the loop: a request to quit only sets a flag, which
 * Run tests between frames.
 */
#include "engine/engine.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <chrono>
#include <random>

#include "engine/animation/animation.h"
#include "engine/core/game_time.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tasks/running_task.h"
#include "engine/ui/ui.h"
#include "platform/device.h"

namespace spinwright {
namespace {

struct LoopState {
    int target_frame_rate = 60;
    bool quitting = false;
    std::function<bool()> may_close;
};

}  // namespace

Engine::Engine(const WindowOptions& options) : window_(options) {
    ui::Start();
    Random::Seed(std::random_device()());
}

// The quit flag is set first, so code that runs while objects are destroyed can see that the game
// is ending. The window is a member, so it outlives this whole body.
Engine::~Engine() {
    Application::Quit();
    World::Get().DestroyEverything();
    RunShutdownActions();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    FramePacer pacer(window_);
    auto last_frame = Clock::now();
    while (!Application::IsQuitting()) {
        if (!window_.PumpEvents()) Application::Close();
        // Pumping events may have set the flag, and then no further frame is stepped or drawn.
        if (Application::IsQuitting()) break;
        const auto now = Clock::now();
        // The exchange stores the new time and yields the old one, so no time is lost between
        // frames: passes at 2.000 s and 2.016 s give a step of 0.016.
        Step(std::chrono::duration<float>(now - std::exchange(last_frame, now)).count());
        // A minimised window still steps the game, and the pacer is told that there was no picture
        // to show.
        const bool drawn = !window_.IsMinimised();
        if (drawn) Draw();
        pacer.EndFrame(Application::TargetFrameRate(), drawn);
    }
}

void Engine::Step(float seconds) {
    World& world = World::Get();
    GameTime::BeginFrame(seconds);
    // Queued events are taken in before the UI and the components run, so they all see the same
    // input for the whole frame.
    Input::BeginFrame();
    ui::DispatchInput();

    // May run several times in a long frame or not at all in a short one. Contacts are compared
    // after each step, not once a frame, so a visit that begins and ends within one long frame can
    // still be noticed.
    while (GameTime::NextFixedStep()) {
        world.RunFixedStep();
        Physics::ReportTriggerContacts();
    }
    Guarded("a device callback", [] { platform::Device::Current().Poll(GameTime::Delta()); });

    Scenes::AdvanceLoading();
    world.RunFirstFrames();
    world.RunFrame();
    PerRun<Scheduler>().StepDueTasks();
    Animate::StepAll();
    // What this frame has switched on must not be drawn before its first-frame hook.
    world.RunFirstFrames();
    world.RunLateFrame();
    // Doomed objects go after the last of the frame's hooks and before layout and drawing.
    world.DestroyDoomed();
    ui::LayOutCanvases();
    world.RunImmediateDraw();
}

void Engine::Draw(bool finish) {
    render::BeginFrame();
    render::DrawCameras();
    ui::Draw();
    render::EndFrame();
    if (finish) glFinish();
}

void Engine::SaveScreenshot(const std::filesystem::path& file) {
    Draw();
    const glm::ivec2 size = Screen::WindowPixels();
    std::vector<glm::u8vec4> bottom_up(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    std::vector<glm::u8vec3> picture;
    picture.reserve(bottom_up.size());
    // OpenGL returns the bottom row first and PNG wants the top one, so the rows are copied in
    // reverse: a 2 by 2 picture is read in the order 2, 3, 0, 1. Alpha is dropped on the way.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) picture.emplace_back(bottom_up[y * size.x + x]);
    }
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, picture.data(), size.x * 3)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

namespace Application {

void SetTargetFrameRate(int frames_per_second) {
    // The lower limit keeps the pacer's division by the frame rate valid: 0 becomes 1, and 5000
    // becomes 1000.
    PerRun<LoopState>().target_frame_rate = std::clamp(frames_per_second, 1, 1000);
}

int TargetFrameRate() {
    return PerRun<LoopState>().target_frame_rate;
}

void Quit() {
    PerRun<LoopState>().quitting = true;
}

bool IsQuitting() {
    return PerRun<LoopState>().quitting;
}

void Close() {
    const std::function<bool()>& may_close = PerRun<LoopState>().may_close;
    // With no check set, closing simply quits. A check that returns false leaves the loop running,
    // and the game can call Quit later.
    if (!may_close || may_close()) Quit();
}

void SetCloseCheck(std::function<bool()> may_close) {
    PerRun<LoopState>().may_close = std::move(may_close);
}

}  // namespace Application
}  // namespace spinwright

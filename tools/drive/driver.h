#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "platform/log.h"

namespace spinwright {

// A command that could not be carried out. Its text says what was on the screen.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    GameOptions game;
    std::uint64_t seed = 1;
    int frame_rate = 30;
    // Where the virtual calendar starts, in Unix seconds; by default at the clock's present reading.
    std::optional<double> start_time;
};

// Plays the real game off screen, on a virtual clock that stands still while a request is in flight.
// Points are screen points; names are as in finder.h. Nothing is drawn but screenshots.
class Driver {
public:
    static constexpr float kPatience = 20;

    // Starts the game and plays its first frame.
    explicit Driver(DriverOptions options);
    ~Driver();

    void Frames(int count = 1);
    void Wait(float seconds);
    // Moves the device's and the local server's calendar on.
    void Skip(double hours);
    // These play on until the condition holds, and throw DriveError when the game seconds run out.
    void Until(const std::string& name, float seconds = kPatience);
    void UntilGone(const std::string& name, float seconds = kPatience);
    void Until(const std::string& description, const std::function<bool()>& condition,
               float seconds = kPatience);

    // Waits until the widget or model can be reached and stands still, scrolling to it if need be.
    void Tap(const std::string& name);
    void Tap(SceneObject& target);
    void Tap(Vec2 point);
    // Where Tap would press.
    Vec2 PointOf(const std::string& name);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // The pieces of a gesture; each plays one frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Type(const std::string& text);
    void PressKey(Key key);

    bool Sees(const std::string& name) const;
    // The first active object of that name; throws DriveError when there is none.
    SceneObject& Find(const std::string& name) const;
    std::vector<std::string> Texts() const;
    void Shot(const std::filesystem::path& file);

    // How many lines of the log so far contain the text.
    int Logged(std::string_view text) const;
    // The exceptions and missing resources logged since the last call.
    std::vector<std::string> TakeFaults();
    // Closes the window as a player would, and plays a frame. Whether the game quits, Application says.
    void Close();
    // Shuts the game down; the log stays readable.
    void Quit() { game_.reset(); }
    Engine& GetEngine() { return game_->GetEngine(); }

    // How long each frame waits, in real time, for replies. Shorten it to play on past a slow server.
    std::chrono::milliseconds reply_wait{20'000};
    // Runs after every frame.
    std::function<void()> after_frame;

private:
    void AwaitReplies() const;
    Vec2 SteadyPoint(const std::string& description,
                     const std::function<std::vector<SceneObject*>()>& targets);
    [[noreturn]] static void Fail(const std::string& problem);

    // The local server logs from its own thread.
    mutable std::mutex log_mutex_;
    std::vector<std::string> log_, faults_;
    Log::Subscription log_subscription_;
    float frame_seconds_;
    std::unique_ptr<Game> game_;
};

}  // namespace spinwright

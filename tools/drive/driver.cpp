/*
 * Plays the game by pushing input and stepping frames. Time passes only in Frames and Skip, and
 * gestures, waits and searches for a target all advance through Frames. Named taps first wait in
 * SteadyPoint until the target can be pressed and has stopped moving. Log lines gather under a
 * mutex from before the game starts, and failed commands throw with a description of the screen.
 */
#include "drive/driver.h"

#include "drive/finder.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate.h"
#include "engine/ui/ui.h"
#include "platform/clock.h"

namespace spinwright {
namespace {

// Ten hours of play would otherwise fill the memory with log lines.
constexpr std::size_t kLongestLog = 200'000;

// A target that can be pressed as things stand wins over an earlier one that would need scrolling,
// so nothing scrolls without need.
std::optional<Vec2> ReachablePoint(const std::vector<SceneObject*>& targets) {
    for (const bool scroll : {false, true}) {
        for (SceneObject* target : targets) {
            if (scroll && ui::Canvas::RootOf(*target)) ui::ScrollIntoView(*target);
            if (const auto point = Finder::PressPoint(*target)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Driver::Driver(DriverOptions options)
    : log_subscription_([this](Log::Level level, std::string_view line) {
          const std::scoped_lock lock(log_mutex_);
          // Past the cap, Logged no longer counts new lines, but faults are still kept.
          if (log_.size() < kLongestLog) log_.emplace_back(line);
          if (level == Log::Level::Fault) faults_.emplace_back(line);
      }),
      frame_seconds_(1.0f / options.frame_rate) {
    // The clock turns virtual before the game is built, so start-up already runs on it.
    platform::Clock::UseVirtual(options.start_time.value_or(platform::Clock::Now()));
    options.game.window.off_screen = true;
    game_ = std::make_unique<Game>(options.game);
    Random::Seed(options.seed);
    Frames();
}

Driver::~Driver() {
    // The game goes first, while the clock it ran on is still virtual.
    Quit();
    platform::Clock::UseSystem();
}

void Driver::Fail(const std::string& problem) {
    throw DriveError(problem + "\n" + Finder::DescribeScreen());
}

void Driver::AwaitReplies() const {
    // The limit is in real time, since the virtual clock stands still here. When it runs out, the
    // frame plays on without the reply and without an error.
    const auto limit = std::chrono::steady_clock::now() + reply_wait;
    while (platform::Http().Unanswered() > 0 && std::chrono::steady_clock::now() < limit) {
        platform::Http().WaitForActivity(1);
    }
}

void Driver::Close() {
    Application::Close();
    Frames();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        AwaitReplies();
        platform::Clock::Advance(frame_seconds_);
        GetEngine().Step(frame_seconds_);
        if (after_frame) after_frame();
    }
}

void Driver::Wait(float seconds) {
    // Rounded to whole frames: 0.2 s at 30 a second is 6 frames, and much less than half a frame
    // plays none.
    Frames(RoundToInt(seconds / frame_seconds_));
}

void Driver::Skip(double hours) {
    platform::Clock::Advance(hours * 3600);
    // The calendar jumps at once, yet the engine steps by just one ordinary frame.
    Frames();
}

void Driver::Until(const std::string& description, const std::function<bool()>& condition, float seconds) {
    // The condition is tested before any frame and once more after the last: 20 s at 30 frames a
    // second allows 600 frames.
    for (int frames_left = RoundToInt(seconds / frame_seconds_); !condition(); --frames_left) {
        if (frames_left <= 0) Fail(fmt::format("waited {} s in vain for {}", seconds, description));
        Frames();
    }
}

void Driver::Until(const std::string& name, float seconds) {
    Until(
        name, [&] { return Sees(name); }, seconds);
}

void Driver::UntilGone(const std::string& name, float seconds) {
    Until(
        name + " to go", [&] { return !Sees(name); }, seconds);
}

Vec2 Driver::SteadyPoint(const std::string& description,
                         const std::function<std::vector<SceneObject*>()>& targets) {
    // Slower than this, in screen pixels a second, a target is still under the finger at the release.
    constexpr float kStill = 45;
    std::optional<Vec2> point;
    Until(description + " to be within reach", [&] {
        // The targets are looked up afresh at each check. Two successive checks must find points
        // close together, at most 45 / 30 = 1.5 pixels apart at 30 frames a second, so at least
        // one frame always passes.
        const auto before = std::exchange(point, ReachablePoint(targets()));
        return point && before && glm::distance(*point, *before) <= kStill * frame_seconds_;
    });
    return *point;
}

Vec2 Driver::PointOf(const std::string& name) {
    // Immediate elements match by their exact text and are taken at once, without the wait for
    // stillness.
    for (const ui::Immediate::Element& element : ui::Immediate::Elements()) {
        if (element.text == name) return element.box.Center();
    }
    return SteadyPoint(name, [&] { return Finder::Matches(name); });
}

void Driver::Tap(const std::string& name) {
    Tap(PointOf(name));
}

void Driver::Tap(SceneObject& target) {
    Tap(SteadyPoint(target.Path(), [held = Ref(target)] { return std::vector{&*held}; }));
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
    Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least one step, so that even a drag of zero seconds arrives at its end before the
    // release.
    const int steps = std::max(1, RoundToInt(seconds / frame_seconds_));
    for (int step = 1; step <= steps; ++step) MoveTo(Lerp(from, to, 1.0f * step / steps));
    Release();
}

void Driver::Press(Vec2 point) {
    Input::Push(Input::PointerButton{point, true});
    Frames();
}

void Driver::MoveTo(Vec2 point) {
    Input::Push(Input::PointerMove{point});
    Frames();
}

void Driver::Release() {
    // Lets go wherever the pointer last was, so a gesture ends where its last move took it.
    Input::Push(Input::PointerButton{Input::GetPointer().position, false});
    Frames();
}

void Driver::Type(const std::string& text) {
    Input::Push(Input::TypedText{text});
    Frames();
}

void Driver::PressKey(Key key) {
    // Down and up fall in separate frames, so the key is held for one.
    for (const bool down : {true, false}) {
        Input::Push(Input::KeyChange{key, down});
        Frames();
    }
}

bool Driver::Sees(const std::string& name) const {
    return Finder::IsVisible(name);
}

SceneObject& Driver::Find(const std::string& name) const {
    // Looks only at the present moment; call Until first for something still to appear.
    const auto matches = Finder::Matches(name);
    if (matches.empty()) Fail("nothing active goes by " + name);
    return *matches.front();
}

std::vector<std::string> Driver::Texts() const {
    return Finder::Texts();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    GetEngine().SaveScreenshot(file);
}

int Driver::Logged(std::string_view text) const {
    const std::scoped_lock lock(log_mutex_);
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const auto& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> Driver::TakeFaults() {
    const std::scoped_lock lock(log_mutex_);
    // Emptied under the same lock, so each fault is handed out once.
    return std::exchange(faults_, {});
}

}  // namespace spinwright

/*
 * Turns queued events into the input state that the game reads during a frame. Push only appends
 * to the queue; BeginFrame clears the per-frame values, then applies events in order through the
 * matching State::Apply. It stops after a pointer press or release and leaves the rest for the
 * next frame. Between two calls of BeginFrame the getters therefore give steady answers, even if
 * more events are pushed.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"

namespace spinwright::Input {
namespace {

constexpr double kDoubleTapSeconds = 0.3;
constexpr float kDoubleTapReach = 80;

struct State {
    void Apply(const PointerButton& event) {
        pointer.position = event.position;
        // A repeated press or release moves the pointer but is not a new one.
        if (event.down == pointer.held) return;
        pointer.held = pointer.went_down = event.down;
        pointer.went_up = !event.down;
        if (!event.down) return;
        // Each press is measured against the one before it, not the first of the series. Presses
        // on one spot at 1.0, 1.2 and 1.6 s count 1, 2 and 1.
        const bool again = GameTime::Now() - last_press_time < kDoubleTapSeconds &&
                           glm::distance(event.position, last_press) < kDoubleTapReach;
        pointer.tap_count = again ? pointer.tap_count + 1 : 1;
        last_press = event.position;
        last_press_time = GameTime::Now();
    }
    void Apply(const PointerMove& event) { pointer.position = event.position; }
    void Apply(const OtherFingers& event) {
        // The count replaces the old one, while pinches add up, since several of these events may
        // fall in one frame.
        other_fingers = event.count;
        pinch += event.pinch;
    }
    void Apply(const WheelTurn& event) { wheel += event.notches; }
    void Apply(const KeyChange& event) {
        if (!event.down) {
            keys_held.erase(event.key);
            return;
        }
        // The insertion fails for a key that is already held, so a repeat is no new press but
        // still reaches the input field as an edit.
        if (keys_held.insert(event.key).second) keys_pressed.insert(event.key);
        edits.emplace_back(event.key);
    }
    void Apply(const TypedText& event) {
        edits.emplace_back(event.text);
        // Finished text takes the place of what was being composed.
        composition.clear();
    }
    void Apply(const ComposedText& event) { composition = event.text; }

    std::deque<Event> queue;
    Pointer pointer;
    Vec2 last_press{0};
    // Before any earlier press, this puts even a press at time 0 a full second after the last, so
    // it counts as 1.
    double last_press_time = -1;
    int other_fingers = 0;
    float pinch = 0;
    float wheel = 0;
    std::set<Key> keys_held, keys_pressed;
    std::vector<Edit> edits;
    std::string composition;
};

State& Now() {
    return PerRun<State>();
}

}  // namespace

const Pointer& GetPointer() {
    return Now().pointer;
}

int TouchCount() {
    // The pointer still counts on the frame of its release, when held is already false.
    return Now().other_fingers + (Now().pointer.held || Now().pointer.went_up ? 1 : 0);
}

float Pinch() {
    return Now().pinch;
}

float Wheel() {
    return Now().wheel;
}

bool KeyWentDown(Key key) {
    return Now().keys_pressed.contains(key);
}

bool KeyHeld(Key key) {
    return Now().keys_held.contains(key);
}

bool AnyWentDown() {
    return Now().pointer.went_down || !Now().keys_pressed.empty();
}

const std::vector<Edit>& Edits() {
    return Now().edits;
}

const std::string& Composition() {
    return Now().composition;
}

void Push(Event event) {
    Now().queue.push_back(std::move(event));
}

void BeginFrame() {
    State& state = Now();
    Pointer& pointer = state.pointer;
    const Vec2 last_position = pointer.position;
    pointer.went_down = pointer.went_up = false;
    state.pinch = state.wheel = 0;
    state.keys_pressed.clear();
    state.edits.clear();

    // Stopping at a press or a release lets the frame see it where it happened.
    while (!state.queue.empty() && !pointer.went_down && !pointer.went_up) {
        // If a press, a move and a release are waiting, this frame applies the press alone and the
        // next one the move and the release.
        std::visit([&](const auto& event) { state.Apply(event); }, state.queue.front());
        state.queue.pop_front();
    }
    // The pointer may have jumped to where it was pressed, and that jump must not look like a
    // drag.
    pointer.delta = pointer.went_down ? Vec2(0) : pointer.position - last_position;
}

}  // namespace spinwright::Input

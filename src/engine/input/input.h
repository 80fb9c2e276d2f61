#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

// Mouse, touch and keys as they stand in the current frame. The left mouse button and the first
// finger are one pointer. Positions are screen points (see Screen).
namespace spinwright {

// Letters and digits have their lower-case character's value: Key{'p'}.
enum class Key : int {
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End,
    Other,
};

struct Pointer {
    Vec2 position{0};
    // The movement since the last frame; none on the frame of the press.
    Vec2 delta{0};
    bool went_down = false;
    // True on the frame of the press, false on that of the release.
    bool held = false;
    bool went_up = false;
    // 2 for the second press of a double tap.
    int tap_count = 0;
};

namespace Input {

const Pointer& GetPointer();
// The fingers on the screen; a held mouse button counts as one.
int TouchCount();
// The change since the last frame in the distance between two fingers, in screen pixels.
float Pinch();
// Notches turned this frame; positive is away from the player.
float Wheel();

bool KeyWentDown(Key key);
bool KeyHeld(Key key);
// A key or the pointer went down this frame.
bool AnyWentDown();

// What an input field has to apply this frame, in order: typed or pasted text, and keys, with repeats.
using Edit = std::variant<std::string, Key>;
const std::vector<Edit>& Edits();
// The text that an input method is still composing.
const std::string& Composition();

// Turns the input method (or the on-screen keyboard) on beside that part of the screen, and off again.
void BeginTextEntry(Box2 field);
void EndTextEntry();
void SetClipboard(const std::string& text);

// What the window or a test driver feeds in.
struct PointerButton {
    Vec2 position;
    bool down;
};
struct PointerMove {
    Vec2 position;
};
struct OtherFingers {
    int count;
    float pinch;
};
struct WheelTurn {
    float notches;
};
struct KeyChange {
    Key key;
    bool down;
};
struct TypedText {
    std::string text;
};
struct ComposedText {
    std::string text;
};
using Event =
    std::variant<PointerButton, PointerMove, OtherFingers, WheelTurn, KeyChange, TypedText, ComposedText>;

void Push(Event event);

// The engine's own call. A press and its release never fall in one frame.
void BeginFrame();

}  // namespace Input
}  // namespace spinwright

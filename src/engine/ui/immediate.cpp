/*
 * Keeps the immediate widgets in a per-run list that the widget calls append to and Elements hands
 * out for drawing. BeginFrame has to come before a frame's widgets: it empties the list, notes a
 * new press and ends a text entry that no field has asked for since its last call. Widgets have no
 * identity, so the position of the last press decides which box is pressed or focused.
 */
#include "engine/ui/immediate.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/text/rich_text.h"

namespace spinwright::ui::Immediate {
namespace {

constexpr Color kResting = Color::Hex(0x2b3a46, 0.9f);
constexpr Color kActive = Color::Hex(0x0c141a, 0.9f);

struct State {
    std::vector<Element> elements;
    // Whatever lies under the last press is pressed, or has the focus.
    std::optional<Vec2> last_press;
    bool wants_text = false;
    bool entering = false;
};

Box2 ToBox(const Area& area) {
    // Areas count down from the top, boxes up from the bottom: y = 10 with height 50 on a screen
    // 720 high spans 660 to 710.
    const float top = Screen::Size().y - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

bool WasPressed(const Box2& box) {
    const auto& press = PerRun<State>().last_press;
    return press && box.Contains(*press);
}

}  // namespace

void Label(const Area& area, const std::string& text, const TextStyle& style) {
    PerRun<State>().elements.push_back({ToBox(area), text, style});
}

bool Button(const Area& area, const std::string& text) {
    const Box2 box = ToBox(area);
    const Pointer& pointer = Input::GetPointer();
    // The press must have begun in the box and the pointer must still be in it, so a release after
    // sliding off does nothing.
    const bool engaged = WasPressed(box) && box.Contains(pointer.position);
    PerRun<State>().elements.push_back(
        {box, text, {.size = kPlain.size}, engaged && pointer.held ? kActive : kResting});
    return engaged && pointer.went_up;
}

std::string TextField(const Area& area, const std::string& text) {
    State& state = PerRun<State>();
    const Box2 box = ToBox(area);
    std::u32string codes = DecodeUtf8(text);
    if (WasPressed(box)) {
        state.wants_text = true;
        if (!std::exchange(state.entering, true)) Input::BeginTextEntry(box);
        // Edits apply at the end of the text, as there is no caret.
        for (const Input::Edit& edit : Input::Edits()) {
            if (const auto* typed = std::get_if<std::string>(&edit)) codes += DecodeUtf8(*typed);
            if (edit == Input::Edit(Key::Backspace) && !codes.empty()) codes.pop_back();
        }
    }
    const std::string edited = EncodeUtf8(codes);
    // Escaped for display alone, because drawing parses rich text; the caller gets the plain text
    // back.
    state.elements.push_back({box, EscapeRichText(edited), TextStyle{.size = kPlain.size}.Left().OneLine(),
                              WasPressed(box) ? kActive : kResting});
    return edited;
}

const std::vector<Element>& Elements() {
    return PerRun<State>().elements;
}

void BeginFrame() {
    State& state = PerRun<State>();
    state.elements.clear();
    if (Input::GetPointer().went_down) state.last_press = Input::GetPointer().position;
    if (!std::exchange(state.wants_text, false) && std::exchange(state.entering, false))
        Input::EndTextEntry();
}

}  // namespace spinwright::ui::Immediate

#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/text_style.h"

// Widgets without objects, for Component::OnImmediateDraw. They last one frame and lie over every canvas.
namespace spinwright::ui::Immediate {

// Screen pixels from the top left.
struct Area {
    float x = 0, y = 0, width = 0, height = 0;
};

inline constexpr TextStyle kPlain = TextStyle{.size = 32, .outline = kBlack}.Left().Top();

void Label(const Area& area, const std::string& text, const TextStyle& style = kPlain);
// True on the frame of a tap.
bool Button(const Area& area, const std::string& text);
// Returns the text with this frame's edits.
std::string TextField(const Area& area, const std::string& text);

// The toolkit's own calls.
struct Element {
    Box2 box;
    std::string text;
    TextStyle style;
    Color background = kClear;
};
const std::vector<Element>& Elements();
void BeginFrame();

}  // namespace spinwright::ui::Immediate

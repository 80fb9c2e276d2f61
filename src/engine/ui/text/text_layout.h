#pragma once

#include <limits>
#include <span>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"
#include "engine/ui/vertex_builder.h"

namespace spinwright::ui {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// A text broken into lines. It is the same whatever the window.
struct TextLayout {
    struct Placed {
        Letter letter;
        // From the start of its line.
        float x = 0;
    };
    struct Line {
        std::vector<Placed> letters;
        float width = 0;
    };

    std::vector<Line> lines;
    // After shrinking.
    float font_size = 0;
    Vec2 size{0};
};

// Breaks between Chinese characters and at blanks, but never before closing or after opening punctuation.
TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style, Vec2 room);

// Calls `visit` with each letter and the start of its baseline when the text is aligned in the box.
template <class Visit>
void ForEachLetter(const TextLayout& layout, const TextStyle& style, const Box2& box, Visit visit) {
    constexpr float kFirstBaseline = 0.96f;
    const Vec2 room = box.Size();
    float y = box.min.y + (room.y - layout.size.y) * style.align_y + layout.size.y;
    y -= kFirstBaseline * layout.font_size;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = box.min.x + (room.x - line.width) * style.align_x;
        for (const TextLayout::Placed& placed : line.letters) visit(placed.letter, Vec2(left + placed.x, y));
        y -= style.line_height * layout.font_size;
    }
}

// Paints the first `count` letters.
void PaintText(VertexBuilder& mesh, const TextLayout& layout, const TextStyle& style, const Box2& box,
               int count = std::numeric_limits<int>::max());

}  // namespace spinwright::ui

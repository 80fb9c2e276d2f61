#pragma once

#include "engine/core/math.h"

namespace spinwright::ui {

// What the title font lacks comes from the body font.
enum class Font { Body, Title };

// How a text looks. The methods give altered copies, and chain.
struct TextStyle {
    float size = 28;
    Color color = kWhite;
    Font font = Font::Body;
    // Where the text lies in its rectangle: 0 is left or bottom, 1 right or top.
    float align_x = 0.5f;
    float align_y = 0.5f;
    // Both are fractions of the size.
    float letter_spacing = 0;
    float line_height = 1.4f;
    bool bold = false;
    bool wrap = true;
    // A text that is too long shrinks down to this size and is then cut off with an ellipsis. With 0 it
    // keeps its size and overflows.
    float min_size = 16;
    Color shadow = kClear;
    Color outline = kClear;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Tinted(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Spaced(float value) const { return With(&TextStyle::letter_spacing, value); }
    constexpr TextStyle Outlined(Color value) const { return With(&TextStyle::outline, value); }
    constexpr TextStyle Left() const { return With(&TextStyle::align_x, 0.0f); }
    constexpr TextStyle Right() const { return With(&TextStyle::align_x, 1.0f); }
    constexpr TextStyle Top() const { return With(&TextStyle::align_y, 1.0f); }
    constexpr TextStyle Bold() const { return With(&TextStyle::bold, true); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wrap, false); }

    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace spinwright::ui

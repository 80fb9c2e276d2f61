#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace spinwright::ui {

struct Letter {
    char32_t code = 0;
    // Without one the letter has the colour of its text.
    std::optional<Color> color;
    bool bold = false;
};

// Reads <b>, <color=#rgb>, <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, their closing tags, and <lt> for
// a plain "<". Anything else is text. It accepts any bytes.
std::vector<Letter> ParseRichText(std::string_view text);
std::vector<Letter> ParseLiteralText(std::string_view text);
std::string PlainTextOf(std::span<const Letter> letters);

// Makes what a player typed safe to put inside rich text.
std::string EscapeRichText(std::string_view text);
// Wraps rich text in a colour tag.
std::string Colored(std::string_view text, Color color);

// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace spinwright::ui

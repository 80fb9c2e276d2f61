#include "platform/utf8.h"

#include <cstdint>

namespace spinwright::platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Front {
    // The bytes of the character at the front of the text, or else of the longest start of one, at
    // least 1, which is replaced as one.
    std::size_t length;
    bool is_character;
};

Front FrontOf(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {1, true};
    // The lowest and highest second byte allowed after each lead keep out overlong forms, surrogates
    // and what lies above U+10FFFF.
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t at = 1; at < length; ++at) {
        if (at == text.size() || byte(at) < (at == 1 ? low : 0x80) || byte(at) > (at == 1 ? high : 0xBF))
            return {at, false};
    }
    return {length, true};
}

}  // namespace

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const Front front = FrontOf(text);
        if (!front.is_character) return false;
        text.remove_prefix(front.length);
    }
    return true;
}

std::string ToUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const Front front = FrontOf(text);
        valid += front.is_character ? text.substr(0, front.length) : kReplacement;
        text.remove_prefix(front.length);
    }
    return valid;
}

}  // namespace spinwright::platform

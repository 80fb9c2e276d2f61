/*
 * Turns marked-up or literal UTF-8 into letters that each carry their own colour and weight, and
 * back into plain bytes. The rich parser tries a tag at each "<" and otherwise takes one
 * character, so every round consumes something and the loop ends. Tags only change the parser's
 * state of open colours and bold depth, which is copied into each letter as it is added.
 */
#include "engine/ui/text/rich_text.h"

#include <fmt/format.h>

#include <charconv>

namespace spinwright::ui {
namespace {

constexpr char32_t kReplacement = 0xfffd;
// Counts both brackets. The longest tag, <color=#rrggbbaa>, has 17 bytes. The limit also keeps a
// text full of "<" from being searched to its end at each one.
constexpr std::size_t kLongestTag = 20;

// Takes one character off the front of a text that is not empty.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::size_t more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // Only the lead byte has been taken at this point, so after a failure the bytes behind it are
    // read again on their own.
    if (lead < 0xc0 || lead > 0xf4 || text.size() < more) return kReplacement;
    char32_t code = lead & (0x3f >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3f);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written with more bytes than they need, such as C0 AF for "/", as well as
    // surrogates and values past the end of Unicode.
    if (code < kSmallest[more] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return kReplacement;
    text.remove_prefix(more);
    return code;
}

std::optional<Color> ParseColor(std::string_view text) {
    // The named ones are light enough to read on a dark panel.
    static constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"red", 0xff5c47},  {"green", 0x4fe08a}, {"yellow", 0xffdf57},
        {"blue", 0x64a5ff}, {"cyan", 0x00ffff},  {"orange", 0xffa53d},
        {"grey", 0xa0a0a0}, {"white", 0xffffff}, {"black", 0x000000}};
    for (const auto& [name, rgb] : kNames) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stops at the first character that is no hex digit. An empty or overlong number gets past
    // this check, but the switch on the length turns it down.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // Spreads the three digits out and doubles each: f80 becomes 0f0800, and times 0x11 that
        // is ff8800.
        case 3: return Color::Hex(((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11);
        case 6: return Color::Hex(value);
        case 8: return Color::Hex(value >> 8, float(value & 255) / 255);
        default: return std::nullopt;
    }
}

struct Parser {
    void Add(char32_t code) {
        letters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()), bold > 0});
    }

    // False when it is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "lt") {
            Add('<');
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold = std::max(bold - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            // An unknown tag or colour leaves the state as it was, so the caller can show it as
            // text.
            return false;
        }
        return true;
    }

    std::vector<Letter> letters;
    std::vector<Color> colors;
    // A depth and not a flag, so that an inner </b> does not end the outer bold.
    int bold = 0;
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text) {
    Parser parser;
    while (!text.empty()) {
        const std::size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
        // After a failed tag only the "<" is taken as text. In "<<b>x" the first bracket is shown
        // and the second still opens a bold tag.
        if (end != text.npos && parser.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else {
            parser.Add(TakeCode(text));
        }
    }
    // A member is not moved out by a plain return; without the move the letters would be copied.
    return std::move(parser.letters);
}

std::vector<Letter> ParseLiteralText(std::string_view text) {
    std::vector<Letter> letters;
    while (!text.empty()) letters.push_back({TakeCode(text)});
    return letters;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    // Working on bytes is enough, as "<" does not occur inside a longer UTF-8 sequence.
    for (const char byte : text) byte == '<' ? escaped += "<lt>" : escaped += byte;
    return escaped;
}

std::string Colored(std::string_view text, Color color) {
    // Clamping keeps each channel at two digits. A channel of 2 would otherwise print as 1fe, and
    // the parser would refuse the tag.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g),
                       byte(color.b), byte(color.a), text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCode(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t code : text) {
        // The number of bytes after the lead. U+20AC has two, which gives E2 82 AC.
        const int more = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeads[more] | code >> 6 * more);
        for (int i = more - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

std::string PlainTextOf(std::span<const Letter> letters) {
    std::u32string codes;
    // An <lt> has become a bare "<" by now, so the result must be escaped before it goes into rich
    // text again.
    for (const Letter& letter : letters) codes += letter.code;
    return EncodeUtf8(codes);
}

}  // namespace spinwright::ui

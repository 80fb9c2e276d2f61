/*
 * Converts between decimal digits and Chinese numerals. Writing goes from left to right in groups
 * of four digits, each followed by its group unit. Reading goes from right to left and carries the
 * units met so far as multipliers. Both directions share the digit table, in which a character's
 * index is its value.
 */
#include "framework/tools/arabic_numerals.h"

#include "engine/ui/text.h"

namespace spinwright::ArabicNumerals {
namespace {

constexpr std::u32string_view kDigits = U"零一二三四五六七八九";
constexpr const char32_t* kPlaceUnits[] = {U"", U"十", U"百", U"千"};
constexpr const char32_t* kGroupUnits[] = {U"", U"万", U"亿", U"万亿"};

void AppendGroup(std::u32string& text, std::string_view group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        const std::size_t place = group.size() - 1 - i;
        const int digit = group[i] - '0';
        const bool after_zero = text.ends_with(U'零');
        if (digit == 0) {
            // A run of zeros gives one 零, written at its last zero and only if a digit follows
            // within the group: 1005 is 一千零五, while 1500 has none.
            if (place > 0 && group[i + 1] != '0' && !after_zero) text += U'零';
            continue;
        }
        // At the start or after 零, ten drops its 一: 10 is 十 and 1010 is 一千零十, but 110 is 一百一十.
        const bool bare_ten = digit == 1 && place == 1 && (text.empty() || after_zero);
        if (!bare_ten) text += kDigits[digit];
        text += kPlaceUnits[place];
    }
}

}  // namespace

std::string NumToChinese(const std::string& digits) {
    // Sixteen digits make four groups, as many as kGroupUnits has entries.
    if (digits.size() > 16 || digits.find_first_not_of("0123456789") != digits.npos) {
        throw std::invalid_argument("not a number of up to 16 digits: " + digits);
    }
    std::u32string text;
    for (std::string_view rest = digits; !rest.empty();) {
        // The first group takes the odd digits, so the rest is a multiple of four: 12345 splits
        // into 1 and 2345.
        const std::string_view group = rest.substr(0, (rest.size() - 1) % 4 + 1);
        const bool is_first = rest.size() == digits.size();
        rest.remove_prefix(group.size());
        AppendGroup(text, group);
        // An empty group in the middle drops its unit: 100000001 is 一亿零一, without 万.
        if (is_first || group != "0000") text += kGroupUnits[rest.size() / 4];
    }
    return ui::EncodeUtf8(text);
}

// A negative number throws, because its minus sign is no digit.
std::string NumToChinese(int number) {
    return NumToChinese(std::to_string(number));
}

int CharToNumber(char32_t character) {
    const auto digit = kDigits.find(character);
    return digit == kDigits.npos ? -1 : static_cast<int>(digit);
}

std::int64_t CharToUnit(char32_t character) {
    switch (character) {
        case U'十': return 10;
        case U'百': return 100;
        case U'千': return 1'000;
        case U'万': return 10'000;
        case U'亿': return 100'000'000;
        default: return 1;
    }
}

std::int64_t ParseCnToInt(const std::string& text) {
    std::u32string characters = ui::DecodeUtf8(text);
    std::erase_if(characters,
                  [](char32_t c) { return c == U' ' || c == U'\u3000' || (c >= U'\t' && c <= U'\r'); });
    // high_unit is the largest unit met so far and low_unit a smaller one in front of it. In 二十三万,
    // 万 sets high_unit to 10000, 三 adds 30000, 十 sets low_unit to 10 and 二 adds 200000, which
    // makes 230000.
    std::int64_t result = 0, high_unit = 1, low_unit = 1;
    for (auto i = std::ssize(characters) - 1; i >= 0; --i) {
        const std::int64_t unit = CharToUnit(characters[i]);
        if (unit > high_unit) {
            high_unit = unit;
            low_unit = 1;
            // A leading unit has no digit in front to multiply, so it counts once: 十二 is 2 + 10.
            if (i == 0) result += unit;
        } else if (unit > low_unit) {
            low_unit = unit;
        } else {
            result += CharToNumber(characters[i]) * high_unit * low_unit;
        }
    }
    return result;
}

}  // namespace spinwright::ArabicNumerals

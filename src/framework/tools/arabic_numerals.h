#pragma once

#include <cstdint>
#include <string>

// Whole numbers as Chinese numerals, and back.
namespace spinwright::ArabicNumerals {

// Zero gives the empty text. Throws std::invalid_argument for anything but up to 16 decimal digits.
std::string NumToChinese(const std::string& digits);
std::string NumToChinese(int number);

// -1 for a character that is no digit.
int CharToNumber(char32_t character);
// 1 for a character that is no unit.
std::int64_t CharToUnit(char32_t character);
std::int64_t ParseCnToInt(const std::string& text);

}  // namespace spinwright::ArabicNumerals

#pragma once

#include <string>
#include <string_view>

namespace spinwright::platform {

// Strict UTF-8: no overlong forms, no surrogates and nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// The text with U+FFFD for each run of bytes that is no character: a stray byte, or the longest start of
// a character that goes no further.
std::string ToUtf8(std::string_view text);

}  // namespace spinwright::platform

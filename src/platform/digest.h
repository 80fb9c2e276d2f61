#pragma once

#include <string>
#include <string_view>

namespace spinwright::platform {

// The MD5 digest of the bytes, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// Thirty-two hexadecimal digits from the system's source of randomness.
std::string RandomId();

}  // namespace spinwright::platform

/*
 * Encodes text for use in a URL and decodes it again, byte by byte, with '+' standing for a space.
 */
#include <fmt/format.h>

#include <charconv>

#include "platform/http.h"

namespace spinwright::platform {

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // '%' and '+' are themselves reserved, so decoding restores the text: "a b+" becomes
        // "a+b%2b".
        if (byte < 32 || byte > 126 || kReserved.find(c) != std::string_view::npos) {
            encoded += fmt::format("%{:02x}", byte);
        } else {
            encoded += c == ' ' ? '+' : c;
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must lie within the text and be hexadecimal; otherwise the '%' is kept as it
        // stands, as in "%4" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace spinwright::platform

/*
 * Turns sixteen bytes, either an MD5 digest or system randomness, into text through one shared
 * hexadecimal formatter, and throws when OpenSSL cannot supply them.
 */
#include "platform/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace spinwright::platform {
namespace {

using Bytes = std::array<unsigned char, 16>;

// Padding each byte to two digits keeps the length at 32: the byte 0x0a gives 0a, not a.
std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Bytes digest;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    return Hex(digest);
}

std::string RandomId() {
    Bytes bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system gives no randomness");
    return Hex(bytes);
}

}  // namespace spinwright::platform

#pragma once

#include <string>

#include "framework/constants/names.h"
#include "platform/digest.h"

// What the game and its server agree on.
namespace spinwright::Protocol {

inline constexpr const char* kBasePath = "/qz/";
// The "ret" of a request whose signature is wrong. Every other number counts as accepted.
inline constexpr int kRejected = 2;
// What the server answers with the status 503 when its storage cannot take a write for now, so that the
// game can say why.
inline constexpr const char* kHeldAnswer = "The database is held by another program";
inline constexpr const char* kFullAnswer = "The server's disk is full";
inline constexpr const char* kLimitAnswer = "The server's database holds the most that it may";
// The key whose value marks a player as registered.
inline constexpr const char* kMarkerKey = ServerKey::Data;

// The signature of a request, given its signed values joined in their order.
inline std::string Sign(const std::string& prefix, const std::string& values, const std::string& suffix) {
    return platform::Md5Hex(prefix + values + suffix);
}

// The UID stands unquoted, so only a lenient reader can parse this.
inline std::string Marker(const std::string& uid) {
    return "{\"UID\":" + uid + "}";
}

}  // namespace spinwright::Protocol

#pragma once

#include <string>
#include <string_view>

#include "platform/json.h"

namespace spinwright {

// Whether the game uploads the key for its own player (ServerKey::kPlayerKeys), which alone the outbox
// keeps. A gyro's key is one of them whatever its id; the outbox checks the id against the gyros that it
// knows of.
bool IsKeptKey(std::string_view key);
// The id in a gyro's key, or -1 for any other key.
int GyroIdOfKey(std::string_view key);

// Whether other players write this key of a player too: an opponent's settlement adds a line to the battle
// records and raises the monthly best.
bool IsSharedKey(std::string_view key);
// The kept value of a shared key laid over the server's copy, so that it takes away nothing that another
// player added: each battle record once, the newest 50 by the times that they carry, and the larger best
// score.
std::string MergeShared(std::string_view key, const std::string& kept, const platform::Json& server_copy);

// A kept value as a download would give it back: read as JSON where it reads so, null for a blank.
platform::Json AsDownloaded(const std::string& value);

}  // namespace spinwright

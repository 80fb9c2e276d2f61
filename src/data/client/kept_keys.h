#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"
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
// score. The lines carry the server's times without a year, so they are dated by `server_now`, which is
// asked only where there are lines to date, since asking the server blocks.
std::string MergeShared(std::string_view key, const std::string& kept, const platform::Json& server_copy,
                        const std::function<platform::DateTime()>& server_now);

// A kept value as a download would give it back: read as JSON where it reads so, null for a blank.
platform::Json AsDownloaded(const std::string& value);

}  // namespace spinwright

#pragma once

#include <stdexcept>

namespace spinwright::platform {

// A reason why the game cannot start. Its text is the one line that the player is shown.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace spinwright::platform

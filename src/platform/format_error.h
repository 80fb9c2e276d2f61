#pragma once

#include <stdexcept>

namespace spinwright::platform {

// JSON or a binary record that is malformed, too large, or not of the shape that was asked for.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace spinwright::platform

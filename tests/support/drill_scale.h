#pragma once

#include <algorithm>
#include <cstdlib>

namespace spinwright {

// By how much SPINWRIGHT_DRILL_SCALE multiplies the length of a drill.
inline int DrillScale() {
    const char* scale = std::getenv("SPINWRIGHT_DRILL_SCALE");
    return scale ? std::max(1, std::atoi(scale)) : 1;
}

}  // namespace spinwright

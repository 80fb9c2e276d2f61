#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace spinwright {

// By how much SPINWRIGHT_DRILL_SCALE multiplies the length of a drill.
inline int DrillScale() {
    const char* scale = std::getenv("SPINWRIGHT_DRILL_SCALE");
    return scale ? std::max(1, std::atoi(scale)) : 1;
}

// Ends a drill early once it has run for SPINWRIGHT_DRILL_MINUTES of real time, by default an hour, so
// that a long run stops by itself however slow the build.
class DrillClock {
public:
    bool IsUp() const { return std::chrono::steady_clock::now() >= end_; }

private:
    static std::chrono::minutes Limit() {
        const char* minutes = std::getenv("SPINWRIGHT_DRILL_MINUTES");
        return std::chrono::minutes(minutes ? std::max(1, std::atoi(minutes)) : 60);
    }

    std::chrono::steady_clock::time_point end_ = std::chrono::steady_clock::now() + Limit();
};

}  // namespace spinwright

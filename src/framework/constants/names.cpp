/*
 * Composes the server keys that end in a variable part, joined by an underscore: gyro 7 gives
 * "UserGyroInfo_7".
 */
#include "framework/constants/names.h"

#include <fmt/format.h>

#include "platform/clock.h"

namespace spinwright {

std::string ServerKey::GyroOf(int id) {
    return fmt::format("{}_{}", UserGyroInfo, id);
}

std::string ServerKey::MaxScoreOf(std::string_view month) {
    return fmt::format("{}_{}", MaxScore, month);
}

std::string ServerKey::CurrentMaxScore() {
    // The clock is read on each call, so a key held past the month's end still names the old
    // month.
    return MaxScoreOf(platform::Clock::LocalNow().Format("yyyyMM"));
}

}  // namespace spinwright

#include "framework/constants/names.h"

#include "platform/clock.h"

namespace spinwright {

std::string ServerKey::GyroOf(int id) {
    return std::string(UserGyroInfo) + "_" + std::to_string(id);
}

std::string ServerKey::MaxScoreOf(std::string_view month) {
    return std::string(MaxScore) + "_" + std::string(month);
}

std::string ServerKey::CurrentMaxScore() {
    return MaxScoreOf(platform::Clock::LocalNow().Format("yyyyMM"));
}

}  // namespace spinwright

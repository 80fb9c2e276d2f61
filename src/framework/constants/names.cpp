#include "framework/constants/names.h"

#include "platform/clock.h"

namespace spinwright {

std::string ServerKey::CurrentMaxScore() {
    return "CurrentMaxScore" + platform::Clock::LocalNow().Format("_yyyyMM");
}

}  // namespace spinwright

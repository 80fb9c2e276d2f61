#pragma once

#include <string_view>

#include "platform/device.h"

// Boolean preferences, stored as 1 and 0. Other kinds go straight to platform::Prefs().
namespace spinwright::PrefsConfig {

inline bool GetBool(std::string_view key, bool fallback = false) {
    return platform::Prefs().GetInt(key, fallback ? 1 : 0) != 0;
}

inline void SetBool(std::string_view key, bool value) {
    platform::Prefs().SetInt(key, value ? 1 : 0);
}

}  // namespace spinwright::PrefsConfig

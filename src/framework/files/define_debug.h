#pragma once

#include "platform/log.h"

// A log whose plain lines also go to the debug file in the data folder, once someone has made that file.
namespace spinwright::DefineDebug {

void Write(const std::string& line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    spinwright::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    spinwright::Log::Error(format, std::forward<Args>(args)...);
}

}  // namespace spinwright::DefineDebug

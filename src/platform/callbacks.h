#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"

namespace spinwright::platform {

// Calls into the game. An exception is logged as a fault, so that it costs nobody else their callback.
template <class Callback>
void RunCallback(std::string_view source, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Fault("Exception in {} callback: {}", source, error.what());
    }
}

}  // namespace spinwright::platform

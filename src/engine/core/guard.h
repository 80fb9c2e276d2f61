#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace spinwright {

// The readable name of a type, without its namespaces.
std::string TypeName(const std::type_info& type);

// Logs the exception being handled as a fault.
void LogCurrentException(std::string_view where);

// Runs game code for the engine: an exception is logged and the frame goes on.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace spinwright

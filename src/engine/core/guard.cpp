/*
 * Makes type names and caught exceptions readable for the log.
 */
#include "engine/core/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/log.h"

namespace spinwright {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view prefix : {"spinwright::", "(anonymous namespace)::"}) {
        // Repeats so that template arguments are shortened too.
        for (auto at = name.find(prefix); at != name.npos; at = name.find(prefix))
            name.erase(at, prefix.size());
    }
    return name;
}

void LogCurrentException(std::string_view where) {
    try {
        // Needs an exception in flight: call it only from a handler, or the program terminates.
        throw;
    } catch (const std::exception& error) {
        Log::Fault("Exception in {}: {}", where, error.what());
    } catch (...) {
        Log::Fault("Unknown exception in {}", where);
    }
}

}  // namespace spinwright

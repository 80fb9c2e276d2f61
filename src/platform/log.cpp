/*
 * Passes each line to standard error, if its level is high enough, and then to every registered
 * observer. The switch and the console level are atomics that need no lock, while the list of
 * observers is touched only under its mutex.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace spinwright::Log {
namespace {

std::atomic<bool> is_enabled = true;
std::atomic<Level> console_level = Level::Warning;

// The local server logs from its own thread.
std::recursive_mutex observers_mutex;
// Points into live Subscription objects. These cannot be copied or moved, so each address holds
// until the destructor removes it.
std::vector<const Observer*> observers;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("spinwright", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T %^%l%$ %v");
        return logger;
    }();
    return console;
}

}  // namespace

void SetEnabled(bool enabled) {
    is_enabled = enabled;
}

bool IsEnabled() {
    return is_enabled;
}

void SetConsoleLevel(Level level) {
    console_level = level;
}

Subscription::Subscription(Observer observer) : observer_(std::move(observer)) {
    const std::scoped_lock lock(observers_mutex);
    observers.push_back(&observer_);
}

Subscription::~Subscription() {
    const std::scoped_lock lock(observers_mutex);
    std::erase(observers, &observer_);
}

void Write(Level level, std::string_view line) {
    // A fault is never silenced: it is all that a bug report has to go on.
    if (!is_enabled && level != Level::Fault) return;
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err, spdlog::level::critical};
    if (level >= console_level) Console().log(kLevels[static_cast<int>(level)], line);
    // The mutex is recursive, so an observer may itself write a line. It must not add or remove a
    // subscription, which would change the list during this walk.
    const std::scoped_lock lock(observers_mutex);
    for (const Observer* observer : observers) (*observer)(level, line);
}

}  // namespace spinwright::Log

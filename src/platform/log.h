#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The game's log. Lines go to standard error, and to any observer, while it is switched on.
namespace spinwright::Log {

// A fault is an error that only a defect of the program explains: an exception that reached the
// main loop, or a missing resource. Tests fail on those.
enum class Level { Info, Warning, Error, Fault };

using Observer = std::function<void(Level, std::string_view line)>;

void SetEnabled(bool enabled);
bool IsEnabled();

// Lines below this level are kept off standard error. Observers still get them.
void SetConsoleLevel(Level level);

// Hands every line to the observer for as long as this object lives.
class Subscription {
public:
    explicit Subscription(Observer observer);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    Observer observer_;
};

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace spinwright::Log

/*
 * Remembers a variable's earlier value and, at the end of the scope, puts it back or unsets the
 * variable if it had none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace spinwright::platform {

// Sets an environment variable for as long as this object lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // Copied before setenv, which may invalidate the text that getenv returned.
        if (const char* old = std::getenv(name)) old_value_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() { old_value_ ? setenv(name_, old_value_->c_str(), 1) : unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* name_;
    std::optional<std::string> old_value_;
};

}  // namespace spinwright::platform

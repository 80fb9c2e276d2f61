#pragma once

#include <functional>
#include <vector>

#include "engine/core/guard.h"

namespace spinwright {

// An event with any number of listeners, which run in the order they were added.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    // Listeners added or removed meanwhile take effect from the next call.
    void Emit(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener) Guarded("a handler", [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace spinwright

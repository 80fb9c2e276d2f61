/*
 * Keeps the shutdown actions in one process-wide list and empties it from the back.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace spinwright {
namespace {

std::vector<std::function<void()>>& Actions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void AtShutdown(std::function<void()> action) {
    Actions().push_back(std::move(action));
}

void RunShutdownActions() {
    while (!Actions().empty()) {
        // Taken off the list before it runs, so an action may register another, which runs next.
        const auto action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

}  // namespace spinwright

#pragma once

#include <functional>

// State that lasts for one run of the game. Tests start the game many times in one process, so
// whatever would be a mutable static is kept here and ends with the engine.
namespace spinwright {

// Runs the action once when the engine shuts down, after every scene object is gone.
// The last one registered runs first.
void AtShutdown(std::function<void()> action);

// The engine's own call: ends the run.
void RunShutdownActions();

// This run's one T, made on first use.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace spinwright

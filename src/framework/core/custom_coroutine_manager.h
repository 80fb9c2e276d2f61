#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/running_task.h"

namespace spinwright {

// A list of tasks stepped by hand: each Update takes every task one step on, whatever it waits for.
class CustomCoroutineManager {
public:
    using CoroutineWrapper = std::shared_ptr<RunningTask>;

    // The first step is taken by the next Update.
    CoroutineWrapper StartCoroutine(Task task);
    // Takes effect at the end of the next Update.
    void StopCoroutine(const CoroutineWrapper& wrapper);
    // True while tasks remain.
    bool Update();

private:
    std::vector<CoroutineWrapper> currentIterators, iteratorsToAdd, iteratorsToRemove;
};

}  // namespace spinwright

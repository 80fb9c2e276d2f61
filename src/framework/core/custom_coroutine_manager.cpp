/*
 * Queues starts and stops and applies them only inside Update, so a running task may start or stop
 * others without disturbing the list being walked.
 */
#include "framework/core/custom_coroutine_manager.h"

namespace spinwright {

CustomCoroutineManager::CoroutineWrapper CustomCoroutineManager::StartCoroutine(Task task) {
    return iteratorsToAdd.emplace_back(std::make_shared<RunningTask>(std::move(task)));
}

void CustomCoroutineManager::StopCoroutine(const CoroutineWrapper& wrapper) {
    if (wrapper) iteratorsToRemove.push_back(wrapper);
}

bool CustomCoroutineManager::Update() {
    // Emptied before stepping: a task started during this pass waits for the next Update.
    for (auto& wrapper : std::exchange(iteratorsToAdd, {})) currentIterators.push_back(std::move(wrapper));
    for (const auto& wrapper : currentIterators) wrapper->Step();
    // Stopping comes after stepping, so a task stopped beforehand still takes one last step.
    for (const auto& wrapper : std::exchange(iteratorsToRemove, {})) wrapper->Stop();
    std::erase_if(currentIterators, [](const auto& wrapper) { return !wrapper->IsRunning(); });
    return !currentIterators.empty();
}

}  // namespace spinwright

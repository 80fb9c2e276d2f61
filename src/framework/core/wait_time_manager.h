#pragma once

#include <functional>

#include "engine/tasks/task.h"

// Runs delayed callbacks and tasks that belong to no object. Every scene switch cancels them all.
namespace spinwright::WaitTimeManager {

TaskHandle WaitTime(float seconds, std::function<void()> callback);
TaskHandle StartCoroutine(Task task);
void StopCoroutine(const TaskHandle& handle);
void StopAllCoroutines();
// Stops the task and clears the handle.
void CancelWait(TaskHandle& handle);

}  // namespace spinwright::WaitTimeManager

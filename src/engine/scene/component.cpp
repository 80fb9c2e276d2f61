/*
 * Turns changes of a component's state into hook calls and keeps its tasks and timed calls.
 * SetEnabled, a change of the object's activity and the end of the component all lead to Settle,
 * which compares the wanted state with running_ and calls the hook for the difference. Tasks and
 * timed calls sit in two lists, because Settle stops only the tasks when the object goes inactive.
 */
#include "engine/scene/component.h"

#include "engine/core/game_time.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"
#include "engine/tasks/running_task.h"
#include "platform/log.h"

namespace spinwright {
namespace {

TaskHandle Start(Task task, std::vector<TaskHandle>& owned) {
    std::erase_if(owned, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    const auto running = PerRun<Scheduler>().Add(std::move(task));
    // Listed before its first step, which may already stop the owner's tasks.
    const TaskHandle handle = owned.emplace_back(running);
    running->Step();
    return handle;
}

void StopAll(std::vector<TaskHandle>& owned) {
    // The list is emptied first, so that a stop which reaches it again cannot disturb this loop.
    for (const TaskHandle& handle : std::exchange(owned, {})) handle.Stop();
}

Task Delayed(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    if (action) action();
}

// With a first delay of 1 and a period of 0.5, a start at 10 makes calls due at 11, 11.5 and 12.
// If the first comes at 11.02, the next wait is 0.48.
Task Repeated(float first_delay, float period, std::function<void()> action) {
    // Counting from the due time keeps the rhythm whatever the frame rate.
    for (double due = GameTime::Now() + first_delay;; due += period) {
        co_await Seconds{static_cast<float>(due - GameTime::Now())};
        Guarded("a repeating call", action);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Settle();
}

void Component::Destroy() {
    World::Get().doomed_components_.emplace_back(this);
}

TaskHandle Component::StartTask(Task task) {
    if (ending_ || !Object().IsActiveInTree()) {
        Log::Warning("A task cannot start on the inactive object {}", Object().Name());
        return {};
    }
    return Start(std::move(task), tasks_);
}

void Component::StopAllTasks() {
    StopAll(tasks_);
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return Start(Delayed(seconds, std::move(action)), calls_);
}

TaskHandle Component::CallEvery(float first_delay, float period, std::function<void()> action) {
    return Start(Repeated(first_delay, period, std::move(action)), calls_);
}

void Component::CancelCalls() {
    StopAll(calls_);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(TypeName(typeid(*this)) + " on " + Object().Name());
    }
}

void Component::Settle() {
    if (!created_ && !ending_ && Object().IsActiveInTree()) {
        // Set before the hook, since a SetEnabled inside OnCreate comes back here and would run it
        // again.
        created_ = true;
        Call(&Component::OnCreate);
    }
    // The create hook may have changed the object's state.
    const bool active = !ending_ && Object().IsActiveInTree();
    if (!active) StopAllTasks();
    if (running_ == (active && enabled_)) return;
    // Flipped before the hook, so a component that disables itself in OnEnable gets its OnDisable
    // from the nested call.
    running_ = !running_;
    if (running_) World::Get().List(*this);
    Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    // Clearing the flag lets Finish run twice, as it does when a component and its object are both
    // doomed. The calls go after the hook, which may have scheduled more.
    if (std::exchange(created_, false)) Call(&Component::OnDestroy);
    CancelCalls();
}

}  // namespace spinwright

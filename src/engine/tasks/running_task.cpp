/*
 * Runs a coroutine and the inner tasks it awaits as an explicit stack of frames. Awaiting a task
 * pushes its frame, `Step` resumes the top frame and pops it once it is done, and the frame below
 * then goes on. The wait is kept in the RunningTask, so whichever frame is on top sets it, and the
 * scheduler reads it through `IsDue`.
 */
#include "engine/tasks/running_task.h"

#include "engine/core/game_time.h"
#include "engine/core/guard.h"

namespace spinwright {

// Only queues the inner frame. The loop in `Step` resumes it after the outer one has suspended.
void Task::promise_type::InnerTask::await_suspend(Frame outer) const {
    RunningTask* running = outer.promise().running;
    inner.promise().running = running;
    running->frames.push_back(inner);
}

void Task::promise_type::InnerTask::await_resume() const {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::suspend_always Task::promise_type::await_transform(Seconds wait) {
    running->wake_time = GameTime::Now() + wait.value;
    running->slept_in_frame = GameTime::FrameCount();
    return {};
}

bool TaskHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() const {
    if (const auto task = task_.lock()) task->Stop();
}

RunningTask::RunningTask(Task task) : root(std::move(task)) {
    if (!root) return;
    root.frame_.promise().running = this;
    frames.push_back(root.frame_);
}

void RunningTask::Step() {
    // A task can reach its own `Step`, and resuming a coroutine that is already running is
    // undefined.
    if (stepping) return;
    stepping = true;
    while (IsRunning()) {
        const Task::Frame frame = frames.back();
        frame.resume();
        if (!frame.done()) {
            if (frames.back() == frame) break;
            continue;  // It has entered an inner task.
        }
        frames.pop_back();
        // An inner task's error is rethrown by `await_resume` in the frame that awaits it. The
        // outermost has no such frame, so its error ends here.
        if (frames.empty() && frame.promise().error) {
            Guarded("a task", [&] { std::rethrow_exception(frame.promise().error); });
        }
    }
    stepping = false;
    if (!IsRunning()) Stop();
}

void RunningTask::Stop() {
    stopped = true;
    // The frame must not be destroyed while it runs. `Step` calls this again once it has
    // suspended.
    if (stepping) return;
    frames.clear();
    root = {};
}

bool RunningTask::IsDue() const {
    constexpr double kRoundingSlack = 1e-5;
    // Seconds{0} awaited in frame 7 is due in frame 8, even though its wake time has already come.
    return GameTime::FrameCount() > slept_in_frame && GameTime::Now() + kRoundingSlack >= wake_time;
}

std::shared_ptr<RunningTask> Scheduler::Add(Task task) {
    return tasks_.emplace_back(std::make_shared<RunningTask>(std::move(task)));
}

void Scheduler::StepDueTasks() {
    // A step may start more tasks, which moves the list.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // The reference stays good when the list moves, because the list holds pointers.
        RunningTask& task = *tasks_[i];
        if (task.IsRunning() && task.IsDue()) task.Step();
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace spinwright

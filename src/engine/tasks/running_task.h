#pragma once

#include <vector>

#include "engine/tasks/task.h"

namespace spinwright {

// A started task with the inner tasks that it is waiting for. The scheduler steps these; code that
// keeps its own pace can too.
struct RunningTask {
    explicit RunningTask(Task task);
    RunningTask(const RunningTask&) = delete;
    RunningTask& operator=(const RunningTask&) = delete;

    // Runs to the next wait, whether or not the current one is over.
    void Step();
    void Stop();
    bool IsRunning() const { return !stopped && !frames.empty(); }
    bool IsDue() const;

    Task root;
    // Outermost first.
    std::vector<Task::Frame> frames;
    double wake_time = 0;
    std::uint64_t slept_in_frame = 0;
    bool stopped = false;
    bool stepping = false;
};

// Every task and delayed call that components have started.
class Scheduler {
public:
    // The first step is the caller's to take.
    std::shared_ptr<RunningTask> Add(Task task);
    void StepDueTasks();

private:
    std::vector<std::shared_ptr<RunningTask>> tasks_;
};

}  // namespace spinwright

#include "framework/core/wait_time_manager.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace spinwright::WaitTimeManager {
namespace {

class TaskBehaviour : public Component {
    void OnDisable() override { StopAllTasks(); }
};

TaskBehaviour& Runner() {
    auto& runner = PerRun<Ref<TaskBehaviour>>();
    if (!runner) {
        SceneObject& object = SceneObject::Create("WaitTimeManager");
        object.KeepAcrossScenes();
        runner = object.Add<TaskBehaviour>();
    }
    return *runner;
}

Task CallLater(float seconds, std::function<void()> callback) {
    co_await Seconds{seconds};
    if (callback) callback();
}

}  // namespace

TaskHandle WaitTime(float seconds, std::function<void()> callback) {
    return StartCoroutine(CallLater(seconds, std::move(callback)));
}

TaskHandle StartCoroutine(Task task) {
    return Runner().StartTask(std::move(task));
}

void StopCoroutine(const TaskHandle& handle) {
    handle.Stop();
}

void StopAllCoroutines() {
    Runner().StopAllTasks();
}

void CancelWait(TaskHandle& handle) {
    std::exchange(handle, {}).Stop();
}

}  // namespace spinwright::WaitTimeManager

#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tasks/task.h"

namespace spinwright {

class SceneObject;

// One behaviour of a scene object, which owns it. The engine calls the hooks; an exception in one
// is logged and the frame goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    // Not available in the constructor.
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and on an object that is active in its tree.
    bool IsRunning() const { return running_; }

    // Removes this component from its object at the end of the frame.
    void Destroy();

    // Takes the first step at once. The task ends when the object is deactivated or destroyed, and
    // does not start on an inactive one.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Delayed calls outlast a deactivation and end with the component.
    TaskHandle CallAfter(float seconds, std::function<void()> action);
    TaskHandle CallEvery(float first_delay, float period, std::function<void()> action);
    void CancelCalls();

protected:
    // Once, when the object first becomes active, after its whole tree is built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before any other per-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnImmediateDraw() {}
    // Both objects of a trigger contact hear of it.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnDisable() {}
    // Only if OnCreate ran. Everything destroyed in the same frame is still there.
    virtual void OnDestroy() {}

    // A lower order has its per-frame hooks called earlier; equals go in the order they were enabled.
    virtual int FrameOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class World;

    void Call(void (Component::*hook)());
    // Runs the create, enable or disable hooks that the current state calls for.
    void Settle();
    void Finish();

    SceneObject* object_ = nullptr;
    std::vector<TaskHandle> tasks_;
    std::vector<TaskHandle> calls_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
    // Whether the world's list of running components still holds this one.
    bool listed_ = false;
};

}  // namespace spinwright

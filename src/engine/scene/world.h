#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace spinwright {

// Every scene object: the current scene's and those that outlive scene loads. It runs their hooks.
class World {
public:
    static World& Get();
    World();

    // The hidden parents of the two kinds of top-level object.
    SceneObject& Scene() const { return building_ ? *building_ : *scene_; }
    SceneObject& Persistent() const { return *persistent_; }

    // The first active object of that name, or at that path from any object; or null.
    SceneObject* Find(std::string_view path) const;
    std::vector<SceneObject*> FindAllTagged(std::string_view tag) const;
    // Calls `visit` for every active object in tree order, the persistent ones first.
    void ForEachActive(const std::function<void(SceneObject&)>& visit) const;
    // The first T on an active object, or null.
    template <class T>
    T* FindComponent() const {
        T* found = nullptr;
        ForEachActive([&](SceneObject& object) { found = found ? found : object.Get<T>(); });
        return found;
    }

    // The engine's own calls, in the order of a frame.
    void RunFixedStep();
    static void ReportTrigger(SceneObject& object, SceneObject& other, bool entered);
    void RunFirstFrames();
    void RunFrame();
    void RunLateFrame();
    void DestroyDoomed();
    void RunImmediateDraw();

    // Builds a scene aside, with its hooks held back.
    void StageScene(std::string name, const std::function<void(SceneObject&)>& recipe);
    // Destroys the current scene and wakes the staged one.
    void ActivateStagedScene();
    static void SetHeld(SceneObject& object, bool held);
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    void List(Component& component);
    void RunHook(void (Component::*hook)());
    void DropStoppedComponents();
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects,
                    const std::vector<Ref<Component>>& components);
    void DestroyChildrenNow(SceneObject& parent);

    std::unique_ptr<SceneObject> persistent_;
    std::unique_ptr<SceneObject> scene_;
    std::unique_ptr<SceneObject> staged_;
    SceneObject* building_ = nullptr;

    std::vector<Component*> running_;
    bool order_changed_ = false;
    std::vector<Ref<SceneObject>> doomed_objects_;
    std::vector<Ref<Component>> doomed_components_;
};

}  // namespace spinwright

/*
 * Runs the hooks of the running components, and replaces and destroys what is in the tree. The
 * objects hang below two hidden roots, one for the current scene and one for what outlives it; a
 * third is built aside while a scene loads. Components enter running_ through List when they are
 * enabled, and leave it in a sweep rather than at once, so that passes over the list are not
 * disturbed. DestroyDoomed empties the queues filled by the Destroy methods and has to run before
 * their objects can be freed.
 */
#include "engine/scene/world.h"

#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace spinwright {
namespace {

void VisitActiveBelow(const SceneObject& parent, const std::function<void(SceneObject&)>& visit) {
    // Counted by index, because the visitor may add children and so move the list.
    for (std::size_t i = 0; i < parent.Children().size(); ++i) {
        SceneObject& child = *parent.Children()[i];
        if (!child.IsActiveInTree()) continue;
        visit(child);
        VisitActiveBelow(child, visit);
    }
}

}  // namespace

World& World::Get() {
    return PerRun<World>();
}

World::World() : persistent_(new SceneObject("", nullptr)), scene_(new SceneObject("", nullptr)) {}

SceneObject* World::Find(std::string_view path) const {
    const auto slash = path.find('/');
    SceneObject* found = nullptr;
    // The first name may belong to an active object at any depth, and the rest of the path leads
    // down from there. A match that is inactive is passed over and the search goes on.
    ForEachActive([&](SceneObject& object) {
        if (found || object.Name() != path.substr(0, slash)) return;
        SceneObject* match = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
        if (match && match->IsActiveInTree()) found = match;
    });
    return found;
}

std::vector<SceneObject*> World::FindAllTagged(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachActive([&](SceneObject& object) {
        if (object.Tag() == tag) found.push_back(&object);
    });
    return found;
}

void World::ForEachActive(const std::function<void(SceneObject&)>& visit) const {
    VisitActiveBelow(*persistent_, visit);
    VisitActiveBelow(*scene_, visit);
}

void World::List(Component& component) {
    // A component disabled and enabled again before the sweep is still in the list. A second entry
    // would call its hooks twice.
    if (std::exchange(component.listed_, true)) return;
    running_.push_back(&component);
    order_changed_ = true;
}

void World::DropStoppedComponents() {
    std::erase_if(running_, [](Component* component) {
        component->listed_ = component->running_;
        return !component->listed_;
    });
}

void World::RunHook(void (Component::*hook)()) {
    // FrameOrder is asked only after the list has grown. Components enabled during a pass are
    // visited at its end and sorted into place at the next one.
    if (std::exchange(order_changed_, false)) {
        std::ranges::stable_sort(running_, {}, [](const Component* c) { return c->FrameOrder(); });
    }
    // A hook may enable more components, which moves the list.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Component& component = *running_[i];
        if (!component.running_) continue;
        // A null hook stands for the first-frame pass, which takes the components not yet started
        // and marks them. The other hooks skip those, so a component enabled in the middle of a
        // frame waits for its OnFirstFrame.
        if (hook ? component.started_ : !std::exchange(component.started_, true)) {
            component.Call(hook ? hook : &Component::OnFirstFrame);
        }
    }
}

void World::RunFixedStep() {
    RunHook(&Component::OnFixedStep);
}

void World::ReportTrigger(SceneObject& object, SceneObject& other, bool entered) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Only running_ counts here, so a contact can reach a component before its OnFirstFrame.
        if (!component.running_) continue;
        Guarded("a trigger contact",
                [&] { entered ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
    }
}

void World::RunFirstFrames() {
    RunHook(nullptr);
}

void World::RunFrame() {
    RunHook(&Component::OnFrame);
}

void World::RunLateFrame() {
    RunHook(&Component::OnLateFrame);
}

void World::RunImmediateDraw() {
    RunHook(&Component::OnImmediateDraw);
}

void World::DestroyDoomed() {
    // A destroy hook may doom more.
    while (!doomed_objects_.empty() || !doomed_components_.empty()) {
        // The queues are taken out first, so whatever the hooks doom lands in fresh ones and gets
        // the next round.
        DestroyNow(std::exchange(doomed_objects_, {}), std::exchange(doomed_components_, {}));
    }
    DropStoppedComponents();
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects,
                       const std::vector<Ref<Component>>& components) {
    // The work goes in stages: first all disable hooks, then all destroy hooks, and only then is
    // anything freed. A destroy hook can therefore still use everything else that is doomed with
    // it.
    for (const auto& component : components) {
        if (!component) continue;
        component->ending_ = true;
        component->Settle();
    }
    for (const auto& object : objects) {
        if (!object) continue;
        object->ending_ = true;
        object->RefreshActivity();
    }

    // Gathered after the disable hooks, which may have moved children in or out.
    std::vector<Component*> ending;
    for (const auto& component : components) {
        if (component) ending.push_back(component.Get());
    }
    for (const auto& object : objects) {
        if (object) object->ForEachComponentInTree([&](Component& c) { ending.push_back(&c); });
    }
    for (Component* component : ending) component->Finish();

    // The list holds plain pointers, so the ended components must leave it before they are freed.
    DropStoppedComponents();
    for (const auto& component : components) {
        if (!component) continue;
        const Component* target = component.Get();
        std::erase_if(target->Object().components_, [&](const auto& owned) { return owned.get() == target; });
    }
    for (const auto& object : objects) {
        // An object below another doomed one may already have gone with it, which leaves its Ref
        // empty.
        if (!object) continue;
        // A destroy hook may have scheduled calls on a component that was already finished.
        object->ForEachComponentInTree([](Component& c) { c.CancelCalls(); });
        delete object.Get();
    }
}

void World::DestroyChildrenNow(SceneObject& parent) {
    // Whatever the destroy hooks create there goes too.
    while (!parent.Children().empty()) {
        parent.DestroyChildren();
        DestroyDoomed();
    }
}

void World::StageScene(std::string name, const std::function<void(SceneObject&)>& recipe) {
    // A scene staged for a load that was then replaced is still here. It was held, so its
    // components go without any hooks.
    if (staged_) DestroyChildrenNow(*staged_);
    staged_.reset(new SceneObject(std::move(name), nullptr));
    SetHeld(*staged_, true);
    building_ = staged_.get();
    Guarded("the recipe of " + staged_->Name(), [&] { recipe(*staged_); });
    building_ = nullptr;
}

void World::ActivateStagedScene() {
    DestroyChildrenNow(*scene_);
    // The new scene is in place before the hold ends, so its create hooks already run in it.
    scene_ = std::move(staged_);
    SetHeld(*scene_, false);
}

void World::SetHeld(SceneObject& object, bool held) {
    object.held_ = held;
    object.RefreshActivity();
}

void World::DestroyEverything() {
    if (staged_) DestroyChildrenNow(*staged_);
    // The scene goes first, since its destroy hooks lean on the persistent services.
    while (!scene_->Children().empty() || !persistent_->Children().empty()) {
        DestroyChildrenNow(*scene_);
        // Only one round for the persistent objects: if their destroy hooks put something into the
        // scene, the loop clears the scene first again.
        persistent_->DestroyChildren();
        DestroyDoomed();
    }
}

}  // namespace spinwright

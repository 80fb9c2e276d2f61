#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace spinwright {

// Objects on this layer are drawn by the canvas, inside widgets, and not by the cameras.
inline constexpr int kUiLayer = 5;

// What a change of parent preserves.
enum class Keep { WorldPlacement, LocalPlacement };

// A node of the scene tree with a placement in space. It owns its children and its components;
// everyone else holds a Ref. Nothing is freed before the end of the frame, so a plain pointer is
// good for the rest of the current one.
class SceneObject final : public Referable {
public:
    // A new object at the top of the current scene.
    static SceneObject& Create(std::string name);
    ~SceneObject();

    // Destroys this object and all below it at the end of the frame.
    void Destroy();
    // Moves this object to the top of the part of the world that outlives scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerOfTree(int layer);

    // The object's own switch.
    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return active_in_tree_; }
    void SetActive(bool active);

    // The tree. A new child starts on its parent's layer.
    SceneObject& AddChild(std::string name, Vec3 local_position = Vec3(0));
    // Null at the top of a scene.
    SceneObject* Parent() const;
    // Null moves the object to the top of the current scene. It becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    const std::vector<SceneObject*>& Children() const { return children_; }
    int SiblingIndex() const;
    // An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void DestroyChildren();
    // True for the object itself, too.
    bool IsInside(const SceneObject& ancestor) const;
    // The object at a path of child names such as "Gyro/gyro_com1", active or not; or null.
    SceneObject* Find(std::string_view path) const;
    // Like Find, but throws when there is none.
    SceneObject& Child(std::string_view path) const;
    // The first object of that name at any depth, a direct child before a deeper one; or null.
    SceneObject* FindDeep(std::string_view name) const;

    // Components. On an active object the create and enable hooks run inside Add.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // The first component that is a T (which may be an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // Like Get, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }
    // On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !Parent() ? component : Parent()->GetInParents<T>();
    }
    // On this object or below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllInTree() const {
        std::vector<T*> found;
        ForEachComponentInTree([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    T* GetInTree() const {
        const auto found = GetAllInTree<T>();
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Placement relative to the parent.
    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Placement in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // Exact unless a rotated object stands under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    // Turns about one of the object's own axes.
    void RotateLocal(Vec3 axis, float degrees);
    void RotateWorld(Vec3 axis, float degrees);
    // Swings the object around a point, turning it along.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local_point) const { return TransformPoint(WorldMatrix(), local_point); }
    Vec3 ToLocal(Vec3 world_point) const;

private:
    friend class World;

    SceneObject(std::string name, SceneObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    void ForEachComponentInTree(const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    // The top of a scene has a hidden parent, the only kind of object that has none.
    SceneObject* parent_;
    // Owned.
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    mutable Mat4 world_matrix_{1};
    mutable bool moved_ = true;

    bool active_ = true;
    bool active_in_tree_ = true;
    // Set while a recipe builds the tree, which keeps its hooks back.
    bool held_ = false;
    bool ending_ = false;
};

}  // namespace spinwright

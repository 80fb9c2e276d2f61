#pragma once

#include <deque>
#include <map>

#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace spinwright {

// Marks an object that a pool handed out.
class ObjectInfo : public Component {
public:
    // Above 0, the object returns to its pool that many seconds after each activation.
    float Lifetime = -1;
    std::string PoolName;

private:
    void OnEnable() override;
    Task CountDown();
};

// Reusable copies of one template.
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    virtual void Init(std::string name, SceneObject& parent);
    // An active object at that place; null when there is no template to copy. With no positive
    // lifetime, the object keeps the one it had.
    virtual SceneObject* Get(Vec3 position, float lifetime);
    virtual void Remove(SceneObject& object);
    // Forgets the idle objects, which die with the scene.
    virtual void Destroy();

    // A returning object is destroyed when more than this many are idle.
    int MaxCount = 15;
    Template Prefab;

protected:
    Ref<SceneObject> m_Parent;

private:
    std::deque<Ref<SceneObject>> m_PoolQueue;
    std::string m_PoolName;
};

class GyroCollisionPool : public ObjectPool {};

// The current scene's pools, by name.
class ObjectPoolManager : public MMOSingleton<ObjectPoolManager> {
public:
    // The pool of that name, made if need be; null when it exists as another class.
    template <class T = ObjectPool>
    T* CreatePool(const std::string& name) {
        if (!m_PoolDic.contains(name)) AddPool(name, std::make_unique<T>());
        return dynamic_cast<T*>(m_PoolDic[name].get());
    }
    // Null when there is no such pool.
    SceneObject* GetObject(const std::string& pool, Vec3 position = Vec3(0), float lifetime = 0);
    void RemoveObject(const std::string& pool, SceneObject& object);
    // Destroys every pool with its objects.
    void Destroy();

private:
    void OnCreate() override { RootNode(); }
    SceneObject& RootNode();
    void AddPool(const std::string& name, std::unique_ptr<ObjectPool> pool);

    std::map<std::string, std::unique_ptr<ObjectPool>> m_PoolDic;
    Ref<SceneObject> m_RootPoolTrans;
};

}  // namespace spinwright

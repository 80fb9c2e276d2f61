/*
 * Lends out copies of templates from named pools and takes them back on request or when their
 * lifetime ends. The manager finds a pool by name, and the pool writes that name into the object's
 * ObjectInfo, whose countdown uses it to return the object through the manager. Idle objects wait
 * inactive under their pool's node.
 */
#include "framework/resources/object_pool.h"

namespace spinwright {

void ObjectInfo::OnEnable() {
    if (Lifetime > 0) StartTask(CountDown());
}

Task ObjectInfo::CountDown() {
    co_await Seconds{Lifetime};
    ObjectPoolManager::Instance().RemoveObject(PoolName, Object());
}

void ObjectPool::Init(std::string name, SceneObject& parent) {
    m_PoolName = std::move(name);
    m_Parent = parent;
}

SceneObject* ObjectPool::Get(Vec3 position, float lifetime) {
    // An idle object that was destroyed elsewhere leaves a null reference, which must go before
    // the front one is taken unchecked.
    std::erase(m_PoolQueue, nullptr);
    SceneObject* object = nullptr;
    if (!m_PoolQueue.empty()) {
        object = m_PoolQueue.front().Get();
        m_PoolQueue.pop_front();
    } else if (Prefab) {
        object = &Instantiate(Prefab);
        object->SetParent(m_Parent.Get());
        // Kept inactive until the end of Get, because activation runs OnEnable, which reads
        // Lifetime to decide on the countdown.
        object->SetActive(false);
    } else {
        Log::Error("实例化对象为空");
        return nullptr;
    }

    auto& info = object->GetOrAdd<ObjectInfo>();
    info.PoolName = m_PoolName;
    if (lifetime > 0) info.Lifetime = lifetime;
    object->SetPosition(position);
    object->SetActive(true);
    return object;
}

void ObjectPool::Remove(SceneObject& object) {
    // A second return of the same object is ignored, or the queue would lend it to two callers.
    if (std::ranges::count(m_PoolQueue, Ref(object)) > 0) return;
    // With MaxCount at 15, an object that finds 15 idle is still kept as the sixteenth, and the
    // next is destroyed.
    if (std::ssize(m_PoolQueue) > MaxCount) {
        object.Destroy();
        return;
    }
    m_PoolQueue.emplace_back(object);
    object.SetActive(false);
    object.SetParent(m_Parent.Get());
}

void ObjectPool::Destroy() {
    m_PoolQueue.clear();
}

SceneObject& ObjectPoolManager::RootNode() {
    if (!m_RootPoolTrans) m_RootPoolTrans = Object().AddChild("ObjcetPoolManager");
    return *m_RootPoolTrans;
}

void ObjectPoolManager::AddPool(const std::string& name, std::unique_ptr<ObjectPool> pool) {
    pool->Init(name, RootNode().AddChild(name));
    m_PoolDic[name] = std::move(pool);
}

SceneObject* ObjectPoolManager::GetObject(const std::string& pool, Vec3 position, float lifetime) {
    const auto found = m_PoolDic.find(pool);
    return found == m_PoolDic.end() ? nullptr : found->second->Get(position, lifetime);
}

void ObjectPoolManager::RemoveObject(const std::string& pool, SceneObject& object) {
    if (const auto found = m_PoolDic.find(pool); found != m_PoolDic.end()) found->second->Remove(object);
}

void ObjectPoolManager::Destroy() {
    m_PoolDic.clear();
    RootNode().Destroy();
    // With the reference cleared, RootNode builds a new node for the next pool.
    m_RootPoolTrans = nullptr;
}

}  // namespace spinwright

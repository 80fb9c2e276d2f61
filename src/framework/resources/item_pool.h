#pragma once

#include <deque>

#include "engine/scene/template.h"

namespace spinwright {

// Idle copies of a list cell under one parent, made ten at a time.
class ItemPool {
public:
    ItemPool(Template prefab, SceneObject& parent) : m_Prefab(std::move(prefab)), m_Parent(parent) {}

    // An active cell, as the parent's last child.
    SceneObject& Get();
    void Recycle(SceneObject& cell);
    // Forgets the idle cells.
    void Clear() { m_PoolQueue.clear(); }
    // Destroys the idle cells.
    void Destroy();

private:
    static constexpr int m_DefaultMaxCount = 10;

    Template m_Prefab;
    Ref<SceneObject> m_Parent;
    std::deque<Ref<SceneObject>> m_PoolQueue;
};

}  // namespace spinwright

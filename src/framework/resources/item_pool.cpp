/*
 * Hands out list cells from a first-in, first-out queue of inactive copies, which Get refills
 * through Recycle when it runs dry.
 */
#include "framework/resources/item_pool.h"

namespace spinwright {

SceneObject& ItemPool::Get() {
    if (m_PoolQueue.empty()) {
        // If no cell comes back, the first Get makes ten and leaves nine idle, and the eleventh
        // makes ten more.
        for (int i = 0; i < m_DefaultMaxCount; ++i) Recycle(Instantiate(m_Prefab, {.parent = &*m_Parent}));
    }
    SceneObject& cell = *m_PoolQueue.front();
    m_PoolQueue.pop_front();
    cell.SetActive(true);
    cell.SetParent(&*m_Parent, Keep::LocalPlacement);
    cell.SetSiblingIndex(static_cast<int>(m_Parent->Children().size()));
    return cell;
}

void ItemPool::Recycle(SceneObject& cell) {
    cell.SetActive(false);
    m_PoolQueue.emplace_back(cell);
}

void ItemPool::Destroy() {
    for (const auto& cell : m_PoolQueue) {
        if (cell) cell->Destroy();
    }
    Clear();
}

}  // namespace spinwright

/*
 * Keeps one list cell per integer key, so that a rebuild wakes hidden cells instead of making new
 * ones.
 */
#include "making/widgets/keyed_cells.h"

#include "data/records/grid_info.h"
#include "engine/ui/toggle.h"
#include "platform/log.h"

namespace spinwright {

SceneObject& KeyedCells::GetGrid(int key) {
    // An existing entry is left alone, so an empty Ref means either a new key or a cell that is
    // gone; both get a fresh cell.
    const auto [entry, is_new] = gridDict.try_emplace(key);
    Ref<SceneObject>& cell = entry->second;
    if (cell) {
        Log::Info("从缓存中读取Grid:{}", key);
    } else {
        if (!is_new) Log::Info("移除无效Grid资源:{}", key);
        cell = list_->AddCell();
        cell->SetName(std::to_string(key));
        // The rank in the sorted map is the place among the siblings: with keys 0 and 4 present,
        // key 2 gets place 1.
        cell->SetSiblingIndex(static_cast<int>(std::distance(gridDict.begin(), entry)));
        Log::Info("实例化一个 Grid:{}", key);
    }
    cell->GetOrAdd<GridInfo>().GridID = key;
    cell->SetActive(true);
    return *cell;
}

SceneObject* KeyedCells::Find(int key) const {
    const auto entry = gridDict.find(key);
    return entry == gridDict.end() ? nullptr : entry->second.Get();
}

void KeyedCells::RecycleAllGrid() {
    for (const auto& [key, cell] : gridDict) {
        if (!cell) continue;
        if (auto* button = cell->Get<ui::Button>()) button->clicked.Clear();
        if (auto* toggle = cell->Get<ui::Toggle>()) {
            toggle->changed.Clear();
            toggle->SetOnSilently(false);
        }
        cell->SetActive(false);
    }
    if (!gridDict.empty()) Log::Info("回收  {} 个Grid", gridDict.size());
}

}  // namespace spinwright

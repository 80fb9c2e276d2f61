#pragma once

#include <map>

#include "art/kit/list.h"

namespace spinwright {

// The cells of a list, kept for the screen's life under an item's id or position and reused by every rebuild.
class KeyedCells {
public:
    KeyedCells() = default;
    explicit KeyedCells(ui::List& list) : list_(list) {}

    // The cell of that key, shown, named after the key and with the key as its GridInfo's GridID. New cells
    // take their place in the order of the keys.
    SceneObject& GetGrid(int key);
    // Null when there is none yet. It stays hidden or shown as it is.
    SceneObject* Find(int key) const;
    // Hides every cell, switches it off and takes its handlers away.
    void RecycleAllGrid();

    ui::List& List() const { return *list_; }

private:
    Ref<ui::List> list_;
    std::map<int, Ref<SceneObject>> gridDict;
};

}  // namespace spinwright

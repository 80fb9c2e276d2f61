#pragma once

#include "data/tables/rows.h"
#include "rewards/collections/goods_bar.h"

// What the collection screens and the catalogue have in common.
namespace spinwright {

// From the bottom of the screen up to here are the lists; the pedestal shows above.
inline constexpr float kListsTop = 660;

// The areas of a collection screen: over the scene, and the two sides of the panel below it.
struct CollectionAreas {
    ui::Builder top, left, right;
};

// Adds the header with "ReturnButton", the tab bar and the areas. `spare` is left free under the panel.
CollectionAreas BuildCollectionFrame(const ui::Builder& screen, GoodsBarPanel::GoodsBarType tab,
                                     float spare = 0);

// What the return button does.
void ReturnToHub();

// A cell of a grid in which one prop is chosen: BuildPropContent on a toggle, over a picture of its own.
void BuildChoiceCell(ui::Builder& cell);
void SetCellGround(const SceneObject& cell, std::shared_ptr<Sprite> ground);
// Calls `select` with the cell's GridID whenever its toggle turns on.
void OnCellChosen(SceneObject& cell, std::function<void(int id)> select);

// The name of what is on the pedestal, in its rarity's colour, and its description.
struct PropCaption {
    void Show(const std::string& name, AllEnum::RarityType rarity, const std::string& introduce) const;
    void Show(const PropInfoBase& prop) const { Show(prop.Name, prop.RarityType(), prop.Introduce); }
    void Clear() const;

    Ref<ui::Text> plate, description;
};

// Adds the plate at the foot of `top`, that far to the right of its middle.
ui::Text& AddNamePlate(const ui::Builder& top, float x = 0);

}  // namespace spinwright

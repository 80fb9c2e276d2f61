#pragma once

#include <array>
#include <map>

#include "art/models/model.h"
#include "engine/scene/template.h"
#include "rewards/boxes/box_info.h"

namespace spinwright {

// The hub's shelf: it shows four of the held boxes and opens the box panel for the one that is tapped.
class BoxManager : public Component {
public:
    static constexpr int kSlots = 4;

    // Gives each empty slot the first held box that has no model yet.
    void UpdateBoxShow();
    void RemoveBox(const HeldBox& box);
    // Opens the panel on the prize of the box that has just burst.
    void ShowBoxAwardView();

    std::array<Ref<SceneObject>, kSlots> boxPos;
    // From the common kind to the legendary one.
    std::array<Template, 4> boxPrefabs;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Select(const BoxInfo& model);

    std::map<HeldBox, Ref<SceneObject>> boxDict;
    HeldBox currentBoxInfo;
    // False while a box is bursting.
    bool CanSelectBox = true;
};

// Adds a wall shelf 3.2 wide, with its back at z = 0 and its top at y = 0; boxes and countdowns reach 0.9
// above it. Taps are seen through the stacked camera "MainSceneCamera".
SceneObject& AddBoxShelf(SceneObject& parent, art::Pose pose);

}  // namespace spinwright

/*
 * Supplies the pieces shared by screens on which one prop is picked: the frame with header, panel
 * and tab bar, the toggle cell, and the caption of the pedestal. A screen fills its cells, hooks
 * on with OnCellChosen and gets back the ID of the chosen one, with which it can look up the prop
 * and show its caption.
 */
#include "rewards/collections/collection_parts.h"

#include "data/records/grid_info.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/k_scene_manager.h"
#include "framework/tools/common_tool.h"
#include "making/widgets/prop_display.h"

namespace spinwright {

CollectionAreas BuildCollectionFrame(const ui::Builder& screen, GoodsBarPanel::GoodsBarType tab,
                                     float spare) {
    screen.Header("收藏", "ReturnButton");
    const ui::Builder top =
        screen.Group("TopView", ui::Fill{.top = theme::kHeaderHeight, .bottom = kListsTop});
    // Raising the foot by `spare` takes as much off the panel's height below, so its upper edge
    // stays at kListsTop.
    const float bottom = theme::kTabBarHeight + theme::kGap + spare;
    const ui::Builder panel =
        screen.Group("BottomView", ui::BottomBand(bottom, kListsTop - bottom, theme::kMargin))
            .Panel("ShowView", ui::Fill{});
    AddGoodsBar(screen, tab);
    return {top, panel.Group("Left View", ui::LeftBand(16, 378, 16)),
            panel.Group("Right View", ui::RightBand(14, 282, 16))};
}

void ReturnToHub() {
    PlayClick();
    EventCenter::Broadcast(EventCode::RESET_BOTTOM_BAR_VIEW);
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
}

void BuildChoiceCell(ui::Builder& cell) {
    cell.Add<ui::Image>();
    auto& toggle = cell.Add<ui::Toggle>();
    // The group is looked up among the cell's parents, so the list must have been made exclusive
    // before its cells are built.
    toggle.SetGroup(cell.Object().GetInParents<ui::ToggleGroup>());
    toggle.ShowWhenOn(cell.Box("bg", ui::Fill{}, theme::kSelectionShape.Rounded(16)).Object());
    BuildPropContent(cell);
}

void SetCellGround(const SceneObject& cell, std::shared_ptr<Sprite> ground) {
    cell.Require<ui::Image>().SetSprite(std::move(ground));
}

void OnCellChosen(SceneObject& cell, std::function<void(int id)> select) {
    // The ID is read when the toggle turns on, not when the handler is added, so a cell that is
    // filled anew reports its current ID. The cell is held by reference and must outlive the
    // handler.
    cell.Require<ui::Toggle>().changed.Add([&cell, select](bool on) {
        if (on) select(cell.Require<GridInfo>().GridID);
    });
}

void PropCaption::Show(const std::string& name, AllEnum::RarityType rarity,
                       const std::string& introduce) const {
    // The text lies on a parent object, which is shown and hidden as a whole so that no empty
    // plate stays behind.
    plate->Object().Parent()->SetActive(true);
    plate->SetText(name);
    plate->SetColor(CommonTool::GetColorByRarity(rarity));
    description->SetText(introduce);
}

void PropCaption::Clear() const {
    plate->Object().Parent()->SetActive(false);
    description->SetText("");
}

ui::Text& AddNamePlate(const ui::Builder& top, float x) {
    ui::Text& plate = top.Tag("NamePlate", "", ui::Bottom(x, 16, 260, 64));
    plate.SetStyle(theme::kHeading);
    return plate;
}

}  // namespace spinwright

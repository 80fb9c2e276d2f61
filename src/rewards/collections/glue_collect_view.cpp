/*
 * Lists the glue that the player holds and shows the picture, name and description of the selected
 * one. Each enabling clears the display and fills the grid afresh from the player's data. The
 * first cell is then switched on, which takes the same path through OnCellChosen to ShowGlueInfo
 * as a tap does. If there is no glue, a toast says so and the display stays cleared.
 */
#include "rewards/collections/glue_collect_view.h"

#include "data/records/grid_info.h"
#include "data/stores/user_data_root.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/tools/common_tool.h"
#include "platform/log.h"

namespace spinwright {
namespace {

const UserGlueAllInfos& OwnedGlue() {
    return *UserDataRoot::Instance().GetUserGlueData().GetInfos();
}

void SetGridInfo(const SceneObject& cell, const UserGlueInfo& glue) {
    cell.Require<GridInfo>().GridID = glue.ID;
    cell.Child("icon").Require<ui::Image>().SetSprite(CommonTool::GetGlueIcon(glue.ID));
    cell.Child("Count").Require<ui::Text>().SetText(fmt::format("x{}", glue.Count));
    auto& name = cell.Child("Text").Require<ui::Text>();
    name.SetText(glue.Name);
    name.SetColor(CommonTool::GetColorByRarity(glue.RarityType()));
}

void BuildGlueCell(ui::Builder& cell) {
    BuildChoiceCell(cell);
    // The ground is set once for the cell and is the same for all glue; the rarity shows in the
    // colour of the name instead.
    SetCellGround(cell.Object(), CommonTool::GetGridIconByRarity(AllEnum::RarityType::Grade_C));
}

}  // namespace

void GlueCollectView::OnCreate() {
    Object().Child("ReturnButton").Require<ui::Button>().clicked.Add(ReturnToHub);
}

void GlueCollectView::OnEnable() {
    ShowIcon->SetActive(false);
    caption.Clear();
    // Comes last, because it selects the first glue and so fills the picture and caption that were
    // cleared above.
    UpdateGlueList();
}

void GlueCollectView::UpdateGlueList() {
    cells.RecycleAllGrid();
    const auto& infos = OwnedGlue().InfosList;
    if (infos.empty()) {
        Log::Warning("暂无道具");
        // Leaves before the end of the method, where cell 0 is dereferenced; without glue no such
        // cell has been handed out.
        return DialogControl::Instance().CreateToast("暂无道具");
    }
    for (int position = 0; const auto& glue : infos) {
        // Cells are keyed by position, not by ID. Glues with the IDs 7 and 3 get cells 0 and 1,
        // and choosing the second reports 3, from the GridInfo that SetGridInfo wrote.
        SceneObject& cell = cells.GetGrid(position++);
        SetGridInfo(cell, *glue);
        OnCellChosen(cell, [this](int id) { ShowGlueInfo(id); });
    }
    // Waits until the loop is done, so that the handler is attached and the cell's GridID is set
    // when the change is reported.
    cells.Find(0)->Require<ui::Toggle>().SetOn(true);
}

void GlueCollectView::ShowGlueInfo(int id) const {
    PlaySwitch();
    // Shown anew, so that it springs up.
    for (const bool shown : {false, true}) ShowIcon->SetActive(shown);
    if (const auto glue = OwnedGlue().Find(id)) {
        ShowIcon->SetSprite(CommonTool::GetGlueIcon(id));
        caption.Show(glue->Name, glue->RarityType(), glue->Introduce);
    }
}

void BuildGlueCollectView(ui::Builder& screen) {
    auto& view = screen.Add<GlueCollectView>();
    const auto [top, left, right] = BuildCollectionFrame(screen, GoodsBarPanel::GoodsBarType::prop);
    // The pedestal keeps its distance from the middle of the screen, whatever the screen's height.
    view.ShowIcon = screen.Icon("ShowIcon", "", ui::Center(0, 250, 320, 320));
    // Sits on the very object that ShowGlueInfo hides and shows again, which is what sets it off
    // at each choice.
    view.ShowIcon->Object().Add<ui::PopIn>();
    ui::List& list =
        left.ScrollGrid("Mask", ui::Fill{.top = -8}, {.columns = 2, .cell_height = 200, .gap = 12});
    ui::Builder(list).Exclusive();
    view.cells = KeyedCells(list.Cell("grid", BuildGlueCell).EmptyNote("商店里有胶水卖"));
    const ui::Builder card = right.Well("Card", ui::Fill{});
    card.Label("Heading", "道具介绍", ui::Top(0, 20), theme::kHeading);
    card.Divider("Divider", ui::Top(0, 78, 240, 2));
    view.caption = {AddNamePlate(top),
                    card.Label("GlueIntroduce", "", ui::Fill{22, 22, 98, 16}, theme::kParagraph)};
}

}  // namespace spinwright

/*
 * Fills the catalogue's grid with every design and puts the chosen one on the pedestal, with its
 * caption and radar chart. The control does this through the view's interface: on enabling it
 * empties the grid, makes a cell for each design and switches on the one whose ID is kFirstDesign.
 * That switch runs the same handler as a tap, which fills chart, caption and pedestal. The part on
 * the pedestal lives from enabling to disabling, and each choice draws on that same part.
 */
#include "rewards/catalogue/illustrated_view.h"

#include "data/stores/user_data_root.h"
#include "data/tables/static_data_root.h"
#include "framework/constants/names.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/k_scene_manager.h"
#include "making/widgets/prop_display.h"
#include "platform/log.h"
#include "rewards/awards/prize_display.h"
#include "rewards/catalogue/illustrated_scene.h"
#include "rewards/collections/showroom.h"

namespace spinwright {
namespace {

constexpr int kFirstDesign = 1;

GyroDesignBaseData& Designs() {
    return StaticDataRoot::Instance().GetGyroDesginData();
}

// The lock picture and the refusal of taps change together, so a cell never shows one without the
// other.
void SetLocked(const SceneObject& cell, bool locked) {
    cell.Child("LockIcon").SetActive(locked);
    cell.Require<ui::Toggle>().SetInteractable(!locked);
}

void BuildItem(ui::Builder& cell) {
    BuildChoiceCell(cell);
    cell.Icon("LockIcon", "lock", ui::TopRight(10, 10, 44, 44));
}

}  // namespace

void illustratedView::OnViewAwake() {
    SetViewControl(std::make_unique<illustratedControl>(*this));
}

void illustratedView::OnViewEnable() {
    caption.Clear();
    GyroCom = AddDesignPart(PreviewPoint(kCatalogueCamera), "GyroCom", Vec3(0));
}

void illustratedView::OnViewDisable() {
    if (GyroCom) GyroCom->Destroy();
}

void illustratedView::RecycleAllGrid() {
    // SetGridInfo adds each cell to the filter again, so the filter is reset along with the grid.
    cells.RecycleAllGrid();
    filter->Reset();
}

SceneObject& illustratedView::SetGridInfo(const GyroDesignBaseInfo& design) {
    SceneObject& cell = cells.GetGrid(design.ID);
    ShowDesignInCell(cell, design);
    SetCellGround(cell, GetBgIconByRarity(design.RarityType()));
    // A recycled cell may have been unlocked before, so each filling locks it first and CreateItem
    // frees it afterwards.
    SetLocked(cell, true);
    filter->Add(cell, design.RarityType());
    return cell;
}

void illustratedView::UnLockItem(SceneObject& cell) {
    SetLocked(cell, false);
}

void illustratedView::ShowGyroCom(const GyroDesignBaseInfo& design) {
    caption.Show(design);
    ShowDesignOn(GyroCom, design.ComJson);
}

void illustratedControl::OnViewControlAwake() {
    GetInterface().ButtonAddAction("ReturnBtn", [] {
        PlayClick();
        KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
    });
}

void illustratedControl::OnViewControlEnable() {
    GetInterface().UpdateRadarInfo({});
    UpdateList();
}

void illustratedControl::UpdateList() {
    GetInterface().RecycleAllGrid();
    const auto& baseInfos = Designs().GetAllInfos();
    if (baseInfos.empty()) Log::Warning("没有陀螺数据");
    for (const auto& [id, design] : baseInfos) CreateItem(*design);
}

void illustratedControl::CreateItem(const GyroDesignBaseInfo& design) {
    SceneObject& cell = GetInterface().SetGridInfo(design);
    // The handler has to be in place before the toggle goes on below, or the first design would be
    // switched on without reaching UpdateView.
    OnCellChosen(cell, [this](int id) { UpdateView(id); });
    if (design.ID == kFirstDesign) cell.Require<ui::Toggle>().SetOn(true);
    // A design missing from the player's own list keeps the lock that SetGridInfo gave it.
    if (UserDataRoot::Instance().GetUserGyroDesignData().GetInfos()->Find(design.ID))
        GetInterface().UnLockItem(cell);
}

void illustratedControl::UpdateView(int design_id) {
    PlayClick();
    const auto design = Designs().GetInfoById(design_id);
    GetInterface().UpdateRadarInfo(design->attribute);
    GetInterface().ShowGyroCom(*design);
}

void BuildIllustratedView(ui::Builder& screen) {
    auto& view = screen.Add<illustratedView>();
    const ui::Builder top = screen.Group("TopPanel", ui::Fill{.bottom = kListsTop});
    top.Header("图鉴", "ReturnBtn");
    const ui::Builder card = top.Panel("Card", ui::Right(24, -56, 304, 470));
    view.RadarControl = BuildRadar(card, ui::Top(0, 16, 282, 282));
    card.Divider("Divider", ui::Top(0, 312, 260, 2));
    // The card takes 304 and its margin 24, together 328 on the right. Moving the plate about half
    // of that to the left centres it in the width that remains.
    view.caption = {AddNamePlate(top, -163),
                    card.Label("Introduce", "", ui::BottomBand(16, 132, 20), theme::kSmall.Left())};

    const ui::Builder bottom = screen.Panel(
        "BottomPanel", ui::BottomBand(theme::kMargin, kListsTop - theme::kMargin, theme::kMargin));
    view.filter = BuildRarityFilter(bottom, ui::TopBand(20, 56, 20),
                                    {.name = "ToggleGroup", .chip_prefix = "", .sound = PlaySwitch});
    // The filter above takes 20 + 56 = 76 from the panel's top, so a grid that begins at 92 leaves
    // a gap of 16.
    ui::List& list = bottom.ScrollGrid("Mask", ui::Fill{18, 18, 92, 16}, {.columns = 4, .gap = 10});
    ui::Builder(list).Exclusive();
    view.cells = KeyedCells(list.Cell("Item", BuildItem));
}

}  // namespace spinwright

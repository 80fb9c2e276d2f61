/*
 * Runs the screen of owned skins and the screen of owned designs from one pair of templates. On
 * showing, the control zeroes the attribute panel, refills the grid from the player's list and
 * turns on the first cell. A chosen cell sends its id to UpdateView, which finds the record and
 * passes it to the view for the panel, the caption and the part over the pedestal. The two
 * subclasses supply what differs: how a cell looks, which part is shown and how a record is put on
 * it. The build functions at the end fill the widget fields that these methods use unchecked.
 */
#include "rewards/collections/prop_collect_view.h"

#include "art/materials/skins.h"
#include "data/records/grid_info.h"
#include "data/stores/user_data_root.h"
#include "engine/render/mesh_renderer.h"
#include "framework/shell/audio_manager.h"
#include "framework/tools/common_tool.h"
#include "making/widgets/prop_display.h"
#include "platform/log.h"
#include "rewards/collections/collect_scene.h"
#include "rewards/collections/showroom.h"

namespace spinwright {
namespace {

// The record type picks the store at compile time, and a type other than the skin record falls
// through to the designs. The result refers to the store's own list, so it shows what is owned at
// the time of the call.
template <class Info>
const InfoList<Info>& Owned() {
    if constexpr (std::is_same_v<Info, UserGyroSkinInfo>) {
        return *UserDataRoot::Instance().GetUserGyroSkinData().GetInfos();
    } else {
        return *UserDataRoot::Instance().GetUserGyroDesignData().GetInfos();
    }
}

}  // namespace

template <class Info>
void PropCollectControl<Info>::OnViewControlAwake() {
    // The base class depends on Info, so its members are found only through "this->", which puts
    // the lookup off until the template is instantiated.
    this->GetInterface().ButtonAddAction("ReturnButton", ReturnToHub);
}

template <class Info>
void PropCollectControl<Info>::OnViewControlEnable() {
    // Zeros first: with an empty list no cell is chosen, and the panel would keep the values of
    // the last visit.
    this->GetInterface().UpdateRadarInfo({}, 0);
    UpdateGyroList();
}

template <class Info>
void PropCollectControl<Info>::UpdateGyroList() {
    IPropCollectView<Info>& view = this->GetInterface();
    // Must come before the refill. Places are counted from 0 again, so after a list of 5 a list of
    // 3 would leave the old cells 3 and 4 showing.
    view.RecycleAllGrid();
    const auto& infos = Owned<Info>().InfosList;
    if (infos.empty()) Log::Warning("玩家没有陀螺数据");
    for (int position = 0; position < std::ssize(infos); ++position) {
        SceneObject& cell = view.GetGrid(position, *infos[position]);
        // The handler goes on before the toggle is turned on below, so that the first record is
        // shown by the same path as one the player taps.
        OnCellChosen(cell, [this](int id) { UpdateView(id); });
        if (position == 0) cell.Require<ui::Toggle>().SetOn(true);
    }
}

template <class Info>
void PropCollectControl<Info>::UpdateView(int id) {
    PlaySwitch();
    // The cell gives only an id, so the record is looked up at the moment of the choice. If it is
    // no longer owned, the panel, caption and pedestal stay as they were.
    const auto info = Owned<Info>().Find(id);
    if (!info) return;
    this->GetInterface().UpdateRadarInfo(info->BaseInfo()->attribute, info->BaseInfo()->Durability);
    Log::Info("选择了grid GridID [ {} ]", id);
    this->GetInterface().ShowSkinIcon(*info);
}

template <class Info>
void PropCollectView<Info>::OnViewAwake() {
    // The view makes its own control and passes itself as the interface. This also instantiates
    // PropCollectControl for the record type.
    this->SetViewControl(std::make_unique<PropCollectControl<Info>>(*this));
}

template <class Info>
void PropCollectView<Info>::OnViewEnable() {
    caption.Clear();
    // The part is made anew for each showing and destroyed in OnViewDisable. The virtual call
    // picks the skin or the design part. The camera named kCollectCamera must exist by now,
    // because PreviewPoint uses it unchecked.
    ShowGyroCom = CreateGyroCom(PreviewPoint(kCollectCamera));
}

template <class Info>
void PropCollectView<Info>::OnViewDisable() {
    // The test covers a disable with no part made.
    if (ShowGyroCom) ShowGyroCom->Destroy();
}

template <class Info>
void PropCollectView<Info>::RecycleAllGrid() {
    cells.RecycleAllGrid();
    cells.List().Scroll().ScrollTo(0);
    // GetGrid adds each cell to the filter as it fills it, so the filter has to be emptied before
    // a refill.
    filter->Reset();
}

template <class Info>
SceneObject& PropCollectView<Info>::GetGrid(int position, const Info& info) {
    SceneObject& cell = cells.GetGrid(position);
    // The place in the list and the record's ID are separate numbers: the cell at place 0 may
    // carry ID 7. Selection works with the ID, so it is written at every fill.
    cell.Require<GridInfo>().GridID = info.ID;
    SetCellGround(cell, CommonTool::GetGridIconByRarity(info.BaseInfo()->RarityType()));
    SetGridInfo(cell, info);
    filter->Add(cell, info.BaseInfo()->RarityType());
    return cell;
}

template <class Info>
void PropCollectView<Info>::UpdateRadarInfo(const GyroAttribute& attribute, float durabilityValue) {
    attributes.UpdateRadarInfo(attribute, durabilityValue);
}

template <class Info>
void PropCollectView<Info>::ShowSkinIcon(const Info& info) {
    caption.Show(*info.BaseInfo());
    // Serves designs as well as skins: the subclass decides what happens to the part.
    SetGyroCom(info);
}

// The members are defined in this file and not in the header, so other files can link only to the
// types instantiated here. Another kind of record needs a line here and a branch in Owned.
template class PropCollectView<UserGyroSkinInfo>;
template class PropCollectView<UserGyroDesignInfo>;

void SkinCollectView::SetGridInfo(SceneObject& gridGo, const UserGyroSkinInfo& info) const {
    ShowSkinInCell(gridGo, *info.BaseInfo());
    // The default skin shows "Max" whatever its count; another with a Count of 3 shows "X3".
    gridGo.Child("Count").Require<ui::Text>().SetText(
        info.ID == UserGyroSkinInfo::kDefaultId ? "Max" : fmt::format("X{}", info.Count));
}

SceneObject& SkinCollectView::CreateGyroCom(SceneObject& point) const {
    return AddDisplayPart(point, ComPrefab, "GyroSkinCom", {0, -1, -5});
}

void SkinCollectView::SetGyroCom(const UserGyroSkinInfo& info) const {
    if (!ShowGyroCom) return Log::Info("展示组件为空");
    // Only the material changes; the mesh stays that of ComPrefab, which therefore needs a
    // MeshRenderer on its root object.
    ShowGyroCom->Require<MeshRenderer>().material = CommonTool::GetSkinMat(info.BaseInfo()->ResName);
}

void DesignCollectView::SetGridInfo(SceneObject& gridGo, const UserGyroDesignInfo& info) const {
    ShowDesignInCell(gridGo, *info.BaseInfo());
}

SceneObject& DesignCollectView::CreateGyroCom(SceneObject& point) const {
    // Hidden until SetGyroCom first shapes it, so the pedestal stays bare when no design is owned.
    return AddDesignPart(point, "GyroDesignCom", {0, -1.25f, -5});
}

void DesignCollectView::SetGyroCom(const UserGyroDesignInfo& info) const {
    ShowDesignOn(ShowGyroCom, info.BaseInfo()->ComJson);
}

namespace {

// A whole top in one piece, with curves, flats and edges for a material to show itself on.
void BuildSampleTop(SceneObject& top) {
    // Each pair is a radius and a height, from the tip at -0.36 up to the end of the stem at 0.45.
    // Both ends have radius 0, which closes the shape. The doubled points bound the upright rim at
    // radius 0.38.
    const art::Outline profile = art::Smooth({{0, -0.36f},
                                              {0.1f, -0.22f},
                                              {0.3f, -0.08f},
                                              {0.38f, 0.02f},
                                              {0.38f, 0.02f},
                                              {0.38f, 0.1f},
                                              {0.38f, 0.1f},
                                              {0.26f, 0.19f},
                                              {0.08f, 0.25f},
                                              {0.045f, 0.33f},
                                              {0.07f, 0.4f},
                                              {0, 0.45f}});
    // This material stays only until SetGyroCom replaces it on the copy, so it is what shows when
    // there is no skin to select.
    top.Add<MeshRenderer>(std::make_shared<Mesh>(art::Lathe(profile, 48)), art::SkinMaterial({}));
}

template <class Info>
void BuildPropScreen(const ui::Builder& screen, PropCollectView<Info>& view, GoodsBarPanel::GoodsBarType tab,
                     std::string empty_note) {
    const auto [top, left, right] = BuildCollectionFrame(screen, tab);
    view.filter = BuildRarityFilter(left.Group("TogPanel", ui::TopBand(0, 56)), ui::Fill{});
    ui::List& list = left.ScrollGrid("Mask", ui::Fill{.left = -10, .top = 64},
                                     {.columns = 3, .cell_height = 132, .gap = 8});
    // At most one cell is on at a time, in keeping with the single part on the pedestal.
    ui::Builder(list).Exclusive();
    view.cells = KeyedCells(list.Cell("grid", BuildChoiceCell).EmptyNote(std::move(empty_note)));
    view.attributes.radar = BuildRadar(right, ui::Top(0, 0, 282, 282));
    view.attributes.bar = BuildDurabilityBar(right, ui::TopBand(292, 44));
    view.caption = {AddNamePlate(top),
                    right.Label("Introduce", "", ui::BottomBand(0, 128, 6), theme::kCaption.Left())};
}

}  // namespace

void BuildSkinCollectView(ui::Builder& screen) {
    auto& view = screen.Add<SkinCollectView>();
    // CreateGyroCom copies this template on every showing, so it has to be set before the screen
    // first shows. The design screen has no such field, as AddDesignPart finds its own template.
    view.ComPrefab = {"SampleTop", BuildSampleTop};
    BuildPropScreen(screen, view, GoodsBarPanel::GoodsBarType::skin, "没有这样的材质");
}

void BuildDesignCollectView(ui::Builder& screen) {
    BuildPropScreen(screen, screen.Add<DesignCollectView>(), GoodsBarPanel::GoodsBarType::desing,
                    "没有这样的图纸");
}

}  // namespace spinwright

/*
 * Lets the player pick a skin and a design for each of the three parts, then starts the carving
 * with them. The six tabs share one list: opening a tab makes the control clear the cells, fill
 * them with owned records and pick the first one. Each pick is written to generateGyroInfo and
 * ends in CheckSelectPass, which redraws the radar and unlocks the confirm button once the set is
 * complete. An index is both a place in the owned records and the key of a cell, so those records
 * must keep their order while cells are up.
 */
#include "making/screens/select_skin_and_design_view.h"

#include "data/stores/user_data_root.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/game_data.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "making/gyro/generate_manager.h"
#include "making/scene/generate_scene.h"
#include "making/scene/preview_rig.h"
#include "making/widgets/prop_display.h"

namespace spinwright {
namespace {

constexpr int kParts = 3;

const auto& OwnedSkins() {
    return UserDataRoot::Instance().GetUserGyroSkinData().GetInfos()->InfosList;
}

const auto& OwnedDesigns() {
    return UserDataRoot::Instance().GetUserGyroDesignData().GetInfos()->InfosList;
}

void SetCount(const SceneObject& cell, std::string text) {
    cell.Child("Count").Require<ui::Text>().SetText(std::move(text));
}

}  // namespace

void SelectSkinAndDesignView::OnViewAwake() {
    SetViewControl(std::make_unique<SelectSkinAndDesignViewControl>(*this));
}

// CheckSelectPass can unlock the confirm button but not lock it, so the lock for a new round is
// set here, along with an empty radar and no framed cell.
void SelectSkinAndDesignView::OnViewEnable() {
    returnButton->SetActive(!GuideConst::IsGuide);
    Guide::ShowOverlay();
    CameraManager::Instance().ActiveCameraByName(kBenchCamera, false);
    CameraManager::Instance().ActiveCameraByName(kCompleteCamera, false);
    ConfirmButton->SetInteractable(false);
    SwitchButtonBg(nullptr);
    radarController->UpdateRadar(GyroAttribute());
    // A scene may have no preview rig; picking then works without the preview.
    if (auto* rig = PreviewRig::OfScene()) rig->Clear();
}

void SelectSkinAndDesignView::OnViewDisable() {
    if (auto* rig = PreviewRig::OfScene()) rig->Clear();
}

void SelectSkinAndDesignView::CloseView() {
    TempMessage::Set(TempMsgKey::GENERATE_GYRO_INFO, generateGyroInfo);
    Close();
}

void SelectSkinAndDesignView::DefaultSelect() {
    *generateGyroInfo = {};
    for (int part = 0; part < kParts; ++part) {
        ShowEmptyCell(skinToggles[part]->Object(), "请选择材质");
        ShowEmptyCell(designToggles[part]->Object(), "请选择图纸");
        // Fills no list, since the tab handlers ignore a toggle that goes off.
        skinToggles[part]->SetOn(false);
        designToggles[part]->SetOn(false);
    }
}

// Has to run before a list is filled. GetGrid hands back the old cell for a known index, and a tap
// handler left on it would fire beside the new one, perhaps for another part.
void SelectSkinAndDesignView::RecycleAllGrid() {
    cells.RecycleAllGrid();
    cells.List().Scroll().ScrollTo(0);
    filter->Reset();
}

void SelectSkinAndDesignView::SetSkinGridListener(int index, int part) {
    const GyroSkinBaseInfo& skin = *OwnedSkins().at(index)->BaseInfo();
    SceneObject& cell = cells.GetGrid(index);
    ShowSkinInCell(cell, skin);
    filter->Add(cell, skin.RarityType());
    // Keeps the index and the part rather than the record, which is looked up again at the tap.
    cell.Require<ui::Button>().clicked.Add([this, index, part] {
        PickSkin(index, part);
        PlaySwitch();
    });
}

void SelectSkinAndDesignView::SetDesignGridListener(int index, int part) {
    const GyroDesignBaseInfo& design = *OwnedDesigns().at(index)->BaseInfo();
    SceneObject& cell = cells.GetGrid(index);
    ShowDesignInCell(cell, design);
    // The cell may have shown a skin before, whose count would otherwise stay on it.
    SetCount(cell, "");
    filter->Add(cell, design.RarityType());
    cell.Require<ui::Button>().clicked.Add([this, index, part] {
        PickDesign(index, part);
        PlaySwitch();
    });
}

void SelectSkinAndDesignView::PickSkin(int index, int part) {
    const auto& skin = OwnedSkins().at(index);
    // Counts over all three parts, since they draw on one stock. With 2 owned and used for parts 0
    // and 1, a pick for part 2 finds 2 >= 2 and is refused, and part 2 keeps what it had. The
    // default skin has no limit.
    const int picked = GetSelectCount(skin->ID);
    Log::Info("GetItemSelectSkinCount{}", picked);
    if (picked >= skin->Count && skin->ID != UserGyroSkinInfo::kDefaultId) {
        DialogControl::Instance().CreateToast("材质数量不足", kRed);
    } else {
        generateGyroInfo->skins[part] = skin;
        ShowSkinInCell(skinToggles[part]->Object(), *skin->BaseInfo());
        if (auto* rig = PreviewRig::OfScene()) rig->SetComSkinView(part, *skin->BaseInfo());
    }
    SwitchButtonBg(cells.Find(index));
    // One pick can change two counts: that of the skin taken and that of the skin it replaces.
    UpdateAllSkinCountShow();
    CheckSelectPass();
}

// Designs have no stock to check. The skin counts are not refreshed here either, because the cells
// now hold designs under the same keys and would get the counts of unrelated skins.
void SelectSkinAndDesignView::PickDesign(int index, int part) {
    const auto& design = generateGyroInfo->designs[part] = OwnedDesigns().at(index);
    ShowDesignInCell(designToggles[part]->Object(), *design->BaseInfo());
    if (auto* rig = PreviewRig::OfScene()) rig->SetComDesignView(part, *design->BaseInfo());
    SwitchButtonBg(cells.Find(index));
    CheckSelectPass();
}

// The old frame goes off before the new one goes on, so picking the same cell twice leaves it
// framed. Null only takes the frame away.
void SelectSkinAndDesignView::SwitchButtonBg(SceneObject* cell) {
    if (lastSelectBtn) lastSelectBtn->Require<ui::CellFrame>().SetSelected(false);
    lastSelectBtn = cell;
    if (cell) cell->Require<ui::CellFrame>().SetSelected(true);
}

// Cells that the filter hides are refreshed too, so that none comes back with a stale count.
void SelectSkinAndDesignView::UpdateAllSkinCountShow() {
    for (int index = 0; const auto& skin : OwnedSkins()) {
        // With 5 owned and 2 in use the cell shows x3; 1200 to spare shows as x999.
        const int spare = std::clamp(skin->Count - GetSelectCount(skin->ID), 0, 999);
        // The key moves on for each owned skin, whether it has a cell or not, to stay in step with
        // the records.
        if (const SceneObject* cell = cells.Find(index++)) {
            SetCount(*cell, skin->ID == UserGyroSkinInfo::kDefaultId ? "Max" : fmt::format("x{}", spare));
        }
    }
}

// Gives 0 to 3; parts without a skin are passed over.
int SelectSkinAndDesignView::GetSelectCount(int SkinID) const {
    return static_cast<int>(std::ranges::count_if(
        generateGyroInfo->skins, [&](const auto& skin) { return skin && skin->ID == SkinID; }));
}

// A pick can be replaced but is not emptied before DefaultSelect, so a complete set stays complete
// and the button needs no locking here. From then on every further pick reports the guide step
// again.
void SelectSkinAndDesignView::CheckSelectPass() {
    radarController->UpdateRadar(PropertyAmount());
    if (!generateGyroInfo->IsComplete()) return;
    ConfirmButton->SetInteractable(true);
    Guide::ReportStep(GuideStepName::Tip_Switch_SkinOrDesign);
}

// Parts still without a pick add nothing, so the sum also serves the radar while the set is
// unfinished.
GyroAttribute SelectSkinAndDesignView::PropertyAmount() const {
    GyroAttribute sum;
    for (int part = 0; part < kParts; ++part) {
        if (const auto& design = generateGyroInfo->designs[part]) sum = sum + design->BaseInfo()->attribute;
        if (const auto& skin = generateGyroInfo->skins[part]) sum = sum + skin->BaseInfo()->attribute;
    }
    return sum;
}

void SelectSkinAndDesignViewControl::OnViewControlAwake() {
    ISelectSkinAndDesignView& view = GetInterface();
    view.ButtonAddAction("ConfirmButton", [this] { OkButtonOnClick(); });
    view.ButtonAddAction("ReturnButton", [this] { ReturnButtonOnClick(); });
    for (int part = 0; part < kParts; ++part) {
        // Tabs are named from 1 and parts counted from 0, so Tog_1 is part 0. The path follows the
        // group names given in BuildSelectSkinAndDesignView.
        view.ToggleAddAction(fmt::format("TopView/Togs/Right_Tog_Group/Tog_{}", part + 1),
                             [this, part](bool on) {
                                 // The tabs exclude each other, so opening one can also report
                                 // another going off. Only the one going on may refill the shared
                                 // list.
                                 if (on) UpdateSkinList(part);
                             });
        view.ToggleAddAction(fmt::format("TopView/Togs/Left_Tog_Group/Tog_{}", part + 1),
                             [this, part](bool on) {
                                 if (on) UpdateDesignList(part);
                             });
    }
}

void SelectSkinAndDesignViewControl::OnViewControlEnable() {
    GetInterface().RecycleAllGrid();
    GetInterface().DefaultSelect();
}

// Opening a tab puts its pick back to the first entry of its list.
void SelectSkinAndDesignViewControl::UpdateSkinList(int part) {
    PlayClick();
    GetInterface().RecycleAllGrid();
    for (int index = 0; index < std::ssize(OwnedSkins()); ++index)
        GetInterface().SetSkinGridListener(index, part);
    // Comes after the loop, because PickSkin frames cell 0 and writes the counts into cells that
    // must exist by then. With no skins there is no record 0, and at() would throw.
    if (!OwnedSkins().empty()) GetInterface().PickSkin(0, part);
    if (part == 0) Guide::ReportStep(GuideStepName::SelectSkin_1);
}

void SelectSkinAndDesignViewControl::UpdateDesignList(int part) {
    PlayClick();
    GetInterface().RecycleAllGrid();
    // An index into all owned designs, not a position on the screen. If their types are 2, 1, 1,
    // part 0 lists indices 1 and 2 and picks 1.
    std::optional<int> first;
    for (int index = 0; index < std::ssize(OwnedDesigns()); ++index) {
        // Design types count from 1, so part 0 takes type 1.
        if (OwnedDesigns()[index]->BaseInfo()->DesignType() != static_cast<AllEnum::GyroDesignType>(part + 1))
            continue;
        GetInterface().SetDesignGridListener(index, part);
        if (!first) first = index;
    }
    if (first) GetInterface().PickDesign(*first, part);
    if (part == 0) Guide::ReportStep(GuideStepName::SelectDesign_1);
}

void SelectSkinAndDesignViewControl::OkButtonOnClick() {
    // The gyro limit is not checked during the guide. Otherwise a full collection ends here with a
    // dialog, and the screen stays open with its picks.
    if (GuideConst::IsGuide) {
        Guide::ReportStep(GuideStepName::ClickBtnToGenerateGyro);
    } else if (LocalProfile().GyroAmout() >= GameData::GyroMaxCount) {
        CustomDialogDifine::SetInfo("陀螺数量已达上限!", "提示", DialogResult::Confirm);
        DialogControl::Instance().ShowDialog();
        return;
    }
    PlayClick();
    Log::Info("OkButtonOnClick ");
    AudioManager::Instance().PlayClipAudio(AssetsName::AudioName::INTO_MAKING_CLIP);
    // CloseView stores the picks in TempMessage, so they are in place before GenerateManager is
    // set up and the bench opens.
    GetInterface().CloseView();
    GenerateManager::Instance().OnInit();
    UIManager::Instance().Open(ResPath::GENERATE_UI_RES, UIViewName::UI_GENERATE_GYRO_VIEW);
}

void SelectSkinAndDesignViewControl::ReturnButtonOnClick() {
    PlayClick();
    EventCenter::Broadcast(EventCode::RESET_BOTTOM_BAR_VIEW);
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
    GenerateManager::Instance().OnRelease();
}

namespace {

// Shows a tab's plus sign while the tab has no pick.
class ShownWhileEmpty final : public Component {
    // Follows the icon's active flag, which ShowEmptyCell turns off and the functions that show a
    // skin or a design turn on, so the code that picks need not touch the plus sign.
    void OnLateFrame() override { Object().Child("Plus").SetActive(!Object().Child("icon").IsActive()); }
};

std::array<Ref<ui::Toggle>, kParts> BuildPartTabs(const ui::Builder& tabs, std::string name,
                                                  const ui::Place& place) {
    const ui::Builder column = tabs.Column(std::move(name), place, {.gap = 14});
    std::array<Ref<ui::Toggle>, kParts> toggles;
    for (int part = 0; part < kParts; ++part) {
        toggles[part] =
            column.Choice(fmt::format("Tog_{}", part + 1), ui::Sized(144, 156), [part](ui::Builder& tab) {
                tab.Label("Plus", "+", ui::Center(0, 18),
                          theme::kNumber.Sized(64).Tinted(theme::kBrass.WithAlpha(0.6f)));
                // Gives the tab the same icon, Text and Count children as a list cell, so that
                // ShowSkinInCell and ShowDesignInCell work on both.
                BuildPropContent(tab);
                tab.Add<ShownWhileEmpty>();
                tab.Label("Part", kPartNames[part], ui::TopLeft(10, 6),
                          theme::kCaption.Outlined(theme::kInk));
            });
    }
    return toggles;
}

}  // namespace

// Designs on the left and skins on the right of the scene's preview, over the open tab's list and the radar.
void BuildSelectSkinAndDesignView(ui::Builder& screen) {
    auto& view = screen.Add<SelectSkinAndDesignView>();
    view.returnButton = screen.Header("选料", "ReturnButton");

    const ui::Builder tabs = screen.Group("TopView", ui::Fill{.top = 136, .bottom = 668}).Group("Togs");
    // One group for both columns, since there is one list.
    tabs.Exclusive();
    view.designToggles = BuildPartTabs(tabs, "Left_Tog_Group", ui::Left(24, 0, 144, 496));
    view.skinToggles = BuildPartTabs(tabs, "Right_Tog_Group", ui::Right(24, 0, 144, 496));

    const ui::Builder panel =
        screen.Group("BottomView", ui::BottomBand(140, 520, 24)).Panel("ShowView", ui::Fill{});
    const ui::Builder left = panel.Group("Left View", ui::LeftBand(16, 400, 16));
    view.filter = BuildRarityFilter(left.Group("KindGroup", ui::TopBand(0, 56)), ui::Fill{});
    ui::List& list =
        left.ScrollGrid("Mask", ui::Fill{.top = 68}, {.columns = 3, .cell_height = 140, .gap = 10});
    // BuildPropCell brings the button that the grid listeners require and the frame that
    // SwitchButtonBg marks.
    view.cells = KeyedCells(list.Cell("grid", BuildPropCell).EmptyNote("点上方的格子\n挑选图纸与材质"));

    const ui::Builder right = panel.Group("Right View", ui::RightBand(12, 268, 16));
    right.Label("Heading", "属性预览", ui::Top(0, 8), theme::kHeading);
    view.radarController = BuildRadar(right, ui::Center(0, 24, 264, 264));
    right.Label("Note", "雕得越像图纸\n属性发挥越足", ui::BottomBand(16, 72), theme::kCaption);

    view.ConfirmButton =
        screen.Button("ConfirmButton", "开始雕刻", ui::Bottom(0, 28, 440, 92), ui::Tone::Primary);
}

}  // namespace spinwright

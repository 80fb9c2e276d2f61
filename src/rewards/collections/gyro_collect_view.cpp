/*
 * Lays out the gyro collection screen and carries out what GyroCollectControl asks of it. The
 * screen is in one of two states: with no selection, DefaultSelect leaves blank part cells and a
 * hint; with a gyro selected, its parts fill the cells and its name can be edited.
 * BuildGyroCollectView creates the widgets that the other methods use, and the control finds its
 * buttons by the names given there.
 */
#include "rewards/collections/gyro_collect_view.h"

#include "art/models/motion.h"
#include "framework/shell/audio_manager.h"
#include "making/widgets/prop_display.h"
#include "platform/log.h"
#include "rewards/collections/collect_scene.h"
#include "rewards/collections/showroom.h"

namespace spinwright {

void GyroCollectView::OnViewAwake() {
    SetViewControl(std::make_unique<GyroCollectControl>(*this));
}

void GyroCollectView::OnEndAction(const std::string& name, std::function<void(const std::string&)> action) {
    // Any name other than that of the input field is ignored, and its action is dropped.
    if (name == NameInputField->Object().Name()) NameInputField->edit_ended.Add(std::move(action));
}

void GyroCollectView::DefaultSelect() {
    for (const auto& tab : skinToggles) ShowEmptyCell(*tab, "材质");
    for (const auto& tab : designToggles) ShowEmptyCell(*tab, "图纸");
    ShowNameField(false);
}

// The hint takes turns with the name field and its button: one or the other is visible, never
// both.
void GyroCollectView::ShowNameField(bool shown) const {
    NameInputField->SetActive(shown);
    ChangeNameBtn->SetActive(shown);
    hint->SetActive(!shown);
}

void GyroCollectView::SetGyroPreViewPos(SceneObject& currentGyro) {
    currentGyro.SetParent(&PreviewPoint(kCollectCamera), Keep::LocalPlacement);
    currentGyro.SetLocalScale(1);
    currentGyro.SetLocalPosition(kGyroAtPreview);
    // Set in the scene's frame and after the change of parent, so the gyro stands upright although
    // the preview point is pitched.
    currentGyro.SetRotation(kNoRotation);
    // Models are recycled and may come back with a spin from an earlier showing, so one is added
    // only where it is lacking.
    if (!currentGyro.Get<art::Spin>()) currentGyro.Add<art::Spin>(60);
}

SceneObject& GyroCollectView::SetGridInfo(const UserGyroInfo& info) {
    SceneObject& cell = cells.GetGrid(info.ID);
    // The name is the player's own text, so it is shown as typed and not read as markup.
    cell.Child("Text").Require<ui::Text>().SetLiteral(info.Name);
    return cell;
}

void GyroCollectView::UpdateRadarInfo(const GyroAttribute& attribute, float durabilityValue) {
    attributes.UpdateRadarInfo(attribute, durabilityValue);
}

void GyroCollectView::SetGyroSkinAndDesginInfo(const UserGyroInfo& info) {
    SetGyroName(info.Name);
    // The index moves on only in the second call, so skin and design of a part land in the same
    // row: part 0 in row 0 of both columns. There are three rows, so Parts() must not give more
    // than three, and each part needs both its skin and its design.
    for (int index = 0; const UserGyroComInfo* part : info.Parts()) {
        ShowSkinInCell(*skinToggles[index], *part->SkinBaseInfo->BaseInfo());
        ShowDesignInCell(*designToggles[index++], *part->DesignBaseInfo->BaseInfo());
    }
}

void GyroCollectView::SetGyroName(const std::string& Name) {
    ShowNameField(true);
    // The field is made visible first and then filled, replacing the name of the gyro shown
    // before.
    NameInputField->SetText(Name);
}

void GyroCollectView::ActiveNameInputField() {
    PlayClick();
    NameInputField->Focus();
    Log::Info("ActiveNameInputField");
}

namespace {

constexpr int kLongestName = 20;

std::array<Ref<SceneObject>, 3> BuildPartTabs(const ui::Builder& tabs, std::string name,
                                              const ui::Place& place) {
    const ui::Builder column = tabs.Column(std::move(name), place, {.gap = 14});
    std::array<Ref<SceneObject>, 3> cells;
    for (int part = 0; auto& cell : cells) {
        // The number is raised before use, so the cells are called Tog_1 to Tog_3, while their
        // places in the array are 0 to 2.
        const ui::Builder tab = column.Group(fmt::format("Tog_{}", ++part), ui::Sized(136, 152));
        tab.Frame();
        BuildPropContent(tab);
        cell = tab.Object();
    }
    return cells;
}

void BuildNameCell(ui::Builder& cell) {
    cell.Add<ui::Shape>(theme::kWellShape);
    auto& toggle = cell.Add<ui::Toggle>();
    // As in BuildChoiceCell, the toggle joins a group found among its parents, which lets one gyro
    // at most be selected.
    toggle.SetGroup(cell.Object().GetInParents<ui::ToggleGroup>());
    toggle.ShowWhenOn(cell.Box("bg", ui::Fill{}, theme::kSelectionShape.Rounded(18)).Object());
    cell.Icon("icon", "gyro", ui::Left(16, 0, 48, 48));
    cell.Label("Text", "", ui::Fill{78, 14, 6, 6}, theme::kBody.Left());
}

}  // namespace

void BuildGyroCollectView(ui::Builder& screen) {
    auto& view = screen.Add<GyroCollectView>();
    // The spare room is for the row of buttons below. The row starts one gap above the tab bar and
    // is kButtonHeight tall, so the panel begins one more gap above it.
    const auto [top, left, right] =
        BuildCollectionFrame(screen, GoodsBarPanel::GoodsBarType::gyro, theme::kButtonHeight + theme::kGap);

    const ui::Builder tabs = top.Group("Togs");
    view.designToggles = BuildPartTabs(tabs, "Left_Tog_Group", ui::Left(24, 0, 136, 484));
    view.skinToggles = BuildPartTabs(tabs, "Right_Tog_Group", ui::Right(24, 0, 136, 484));
    view.hint = top.Label("Hint", "选一只陀螺\n放上展台", ui::Center(0, 30, 380, 100),
                          theme::kBody.Tinted(theme::kMuted))
                    .Object();
    // Field and button are centred as a pair. The field spans -196 to 116 around the middle and
    // the button 128 to 196, with a gap of 12 between them.
    view.NameInputField = top.Input("NameInputField", "起个名字", ui::Bottom(-40, 14, 312, 68), kLongestName);
    view.ChangeNameBtn = top.IconButton("ChangeNameBtn", "edit", ui::Bottom(162, 14, 68, 68));

    ui::List& list =
        left.ScrollGrid("Mask", ui::Fill{.left = -8}, {.cell_height = theme::kTouchSize, .gap = 6});
    ui::Builder(list).Exclusive();
    view.cells = KeyedCells(list.Cell("grid", BuildNameCell).EmptyNote("还没有陀螺\n去制作一只吧"));
    view.attributes = BuildAttributePanel(right);

    const ui::Builder actions = screen.Row(
        "Actions", ui::BottomBand(theme::kTabBarHeight + theme::kGap, theme::kButtonHeight, theme::kMargin),
        {.share = true});
    // The control attaches its actions by these names, so a button renamed here must be renamed in
    // OnViewControlAwake too.
    actions.Button("FixButton", "修复", ui::Center, ui::Tone::Primary, "repair");
    actions.Button("RecycleButton", "回炉", ui::Center, ui::Tone::Secondary, "recycle");
    actions.Button("RemoveButton", "销毁", ui::Center, ui::Tone::Secondary, "delete");
}

}  // namespace spinwright

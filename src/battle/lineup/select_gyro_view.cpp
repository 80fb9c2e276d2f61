/*
 * Lets the player pick one of the owned gyros and hands the choice on as an event.
 * SelectGyroControl fills the list on enabling, with cells that the view supplies; a cell's toggle
 * then sets currentGyroInfo and currentTogGrid together, and the confirm button acts on them. The
 * view closes UI_READYPLAYVIEW_VIEW while the picker is up and opens it again afterwards. Nothing
 * is saved here: that is left to the event's listener, ShowBattleGyroControl.
 */
#include "battle/lineup/select_gyro_view.h"

#include "battle/battle_widgets.h"
#include "battle/lineup/line_up.h"
#include "data/records/grid_info.h"
#include "data/stores/user_data_root.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "making/gyro/generate_manager.h"

namespace spinwright {
namespace {

// The slot that the gyro stands in, or a warning that it cannot fight.
std::string NoteOn(const UserGyroInfo& gyro) {
    // Tested first, so an unusable gyro that stands in a slot shows the repair warning and not its
    // slot.
    if (!gyro.Usable()) return ui::Colored("需要修复", theme::kVermilion);
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        if (GyroIdInSlot(slot) == gyro.ID) return ui::Colored(kSlotTitles[slot], theme::kGold);
    }
    return "待命";
}

void BuildGyroCell(ui::Builder& cell) {
    auto& toggle = cell.Add<ui::Toggle>();
    toggle.AddLook([frame = Ref(&cell.Frame())](bool on) { frame->SetSelected(on); });
    cell.Group("icon", ui::BottomLeft(58, 14, 2, 2));
    cell.Label("GyroName", "", ui::Fill{116, 12, 14, 54}, theme::kBody.Left().OneLine());
    cell.Label("Note", "", ui::Fill{116, 12, 60, 14}, theme::kCaption.Left());
}

}  // namespace

void SelectGyroView::OnViewAwake() {
    SetViewControl(std::make_unique<SelectGyroControl>(*this));
}

void SelectGyroView::OnViewEnable() {
    CloseBattleView(UIViewName::UI_READYPLAYVIEW_VIEW);
}

void SelectGyroView::OnViewDisable() {
    // The cells go back on closing and are filled anew on the next opening, so the names and notes
    // follow repairs and line-up changes.
    cells.RecycleAllGrid();
    // A screen that is destroyed while it shows has nothing to go back to.
    if (!Object().IsActive()) OpenBattleView(UIViewName::UI_READYPLAYVIEW_VIEW);
}

ui::Toggle& SelectGyroView::GetGrid(const std::shared_ptr<UserGyroInfo>& gyro) {
    SceneObject& cell = cells.GetGrid(gyro->ID);
    cell.Require<GridInfo>().mUserGyroInfo = gyro;
    cell.Child("GyroName").Require<ui::Text>().SetLiteral(gyro->Name);
    cell.Child("Note").Require<ui::Text>().SetText(NoteOn(*gyro));
    // A cell that already has its model keeps it; without this test a reused cell would gain a
    // second one.
    if (SceneObject& icon = cell.Child("icon"); icon.Children().empty())
        SetTurning(GenerateManager::Instance().GetPreViewGyroModel(icon, gyro, 1.4f));
    auto& toggle = cell.Require<ui::Toggle>();
    toggle.SetGroup(&Object().Require<ui::ToggleGroup>());
    return toggle;
}

void SelectGyroView::ShowGyro(int id) {
    // Must come before currentGyro is overwritten, or no pointer would be left to return the old
    // display object by.
    RecycleCurretGyro();
    currentGyro = GenerateManager::Instance().GetDisplayGyro(id);
    if (!currentGyro) return;
    currentGyro->SetParent(World::Get().Find("GyroShowPos"));
    currentGyro->SetLocalPosition(Vec3(0));
}

void SelectGyroView::RecycleCurretGyro() {
    // The pointer is cleared as the gyro is handed over, so a second call cannot return the same
    // object again.
    GenerateManager::Instance().RecycleGyro(std::exchange(currentGyro, nullptr).Get());
}

void SelectGyroControl::OnViewControlAwake() {
    GetInterface().ButtonAddAction("ConfirmButton", [this] { ConfirmAction(); });
}

void SelectGyroControl::OnViewControlEnable() {
    // Each opening starts with no choice, so confirming at once just closes the picker.
    currentGyroInfo = nullptr;
    currentTogGrid = nullptr;
    GetInterface().UpdateRadarInfo({}, 0);
    UpdateGyroList();
}

void SelectGyroControl::UpdateGyroList() {
    const auto& gyros = UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList;
    if (gyros.empty()) Log::Warning("玩家没有陀螺数据");
    for (const auto& gyro : gyros) {
        ui::Toggle& cell = GetInterface().GetGrid(gyro);
        // The handler holds its own share of the gyro, so the record lives at least as long as the
        // handler. The cell is held only by reference.
        cell.changed.Add([this, gyro, &cell](bool on) {
            PlaySwitch();
            currentGyroInfo = on ? gyro : nullptr;
            currentTogGrid = on ? &cell : nullptr;
            // Turning a cell off clears the choice, but the radar keeps the last figures.
            if (!on) return;
            UpdateGyroInfo(*gyro);
            Guide::ReportStep(GuideStepName::Battle_SelectGyro);
        });
    }
}

void SelectGyroControl::UpdateGyroInfo(const UserGyroInfo& gyro) {
    if (gyro.ID <= 0) return Log::Warning("选择陀螺已销毁或不存在");
    // The record in hand may have left the store since the list was filled, so it is looked up
    // again by id.
    if (!OwnedGyro(gyro.ID)) return Log::Info("陀螺已被删除");
    GetInterface().UpdateRadarInfo(gyro.GetTruthAttribute(), gyro.Durability());
    Log::Info("选择了陀螺ID [ {} ]", gyro.ID);
}

void SelectGyroControl::ConfirmAction() {
    PlayClick();
    // A copy, because closing the view may turn toggles off and so clear currentGyroInfo before
    // the broadcast.
    const auto chosen = currentGyroInfo;
    // An unusable gyro leaves the picker open behind the dialog.
    if (chosen && !chosen->Usable()) return OfferRepair();
    GetInterface().CloseView();
    if (!chosen) return;
    EventCenter::Broadcast(EventCode::BATTLE_SHOWGYRO_ITEM, chosen);
    Guide::ReportStep(GuideStepName::Battle_OkBtn);
}

void SelectGyroControl::OfferRepair() {
    // currentTogGrid is set whenever currentGyroInfo is, so there is a cell to capture. It is
    // captured by value because the choice can change before the dialog is answered; cancelling
    // then still turns off the cell that was refused.
    DialogControl::Instance().ShowCustomDilaog(
        "耐久度为0的陀螺是无法出战的,是否跳转至收藏界面修复陀螺?", "提示", DialogResult::ConfirmAndCancel,
        [self = Ref(this)] {
            self->GetInterface().RecycleCurretGyro();
            KSceneManager::Instance().AsynLoadScene(SceneNameDefine::CollectScene);
        },
        [cell = currentTogGrid] { cell->SetOn(false); });
}

// A sheet over the lower half, which leaves the stands in view.
void BuildSelectGyroView(ui::Builder& screen) {
    auto& view = screen.Add<SelectGyroView>();
    screen.Exclusive();
    screen.Title("选择陀螺");
    // Keeps the stands screen from being folded away under the picker.
    screen.TapArea("HeaderGuard", ui::TopBand(0, theme::kHeaderHeight));
    const ui::Builder panel =
        screen.Panel("SelectGyroPanel",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 0.5f}, .position = {0, -56}, .size = {8, -56}});
    const ui::Builder left = panel.Well("Left View", ui::Fill{28, 366, 24, 52});
    // GetGrid finds the parts of a cell by the names given in BuildGyroCell, so a renamed part
    // must be renamed in both.
    view.cells = KeyedCells(left.ScrollGrid("Content", ui::Inset(10), {.cell_height = 112, .gap = 10})
                                .EmptyNote("还没有陀螺")
                                .Cell("gird", BuildGyroCell));
    view.details = BuildAttributePanel(panel.Group("Right View", ui::TopRight(28, 30, 320, 384)));
    panel.Button("ConfirmButton", "确定", ui::BottomRight(28, 56, 320, 92), ui::Tone::Primary);
}

}  // namespace spinwright

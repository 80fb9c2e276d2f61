/*
 * Drives the gyro collection: it fills the list, puts the selected gyro on show and carries out
 * renaming, repair, recycling and removal. currentGyroId is the selection that the buttons act on,
 * and currentGyro is the model on display, borrowed from GenerateManager and given back by
 * RecycleCurretGyro. That method also resets the selection, so whatever selects a gyro must do so
 * after calling it. Renaming and removal change the player's data first, then save it locally and
 * pass it on to the server's copy.
 */
#include "data/client/server_data_manager.h"
#include "data/sync/server_data_root.h"
#include "engine/ui/text/rich_text.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/game_data.h"
#include "making/gyro/generate_manager.h"
#include "platform/log.h"
#include "rewards/collections/gyro_collect_view.h"
#include "rewards/collections/recycle_view.h"

namespace spinwright {
namespace {

constexpr int kPreviewLayer = 8;

UserGyroData& Gyros() {
    return UserDataRoot::Instance().GetUserGyroData();
}

}  // namespace

void GyroCollectControl::OnViewControlAwake() {
    IGyroCollectView& view = GetInterface();
    view.ButtonAddAction("ReturnButton", ReturnToHub);
    view.ButtonAddAction("FixButton", [this] { FixButtonOnClick(); });
    view.ButtonAddAction("RemoveButton", [this] { RemoveButtonOnClick(); });
    view.ButtonAddAction("ChangeNameBtn", [this] { ChangeNameBtnOnClick(); });
    view.ButtonAddAction("RecycleButton", [this] { RecycleBtnOnClick(); });
    view.OnEndAction("NameInputField", [this](const std::string& name) { NameInputFieldEndEvent(name); });
    // Kept until the control is destroyed, not just while it is enabled, so a repair made while
    // this screen is disabled still reaches the chart. The listener in OnViewControlEnable goes
    // with each disabling instead.
    EventCenter::AddListener(EventCode::UPDATE_FIX_GYRO, this, &GyroCollectControl::UpdateGyroListByFix);
}

void GyroCollectControl::OnViewControlEnable() {
    GetInterface().UpdateRadarInfo({}, 0);
    UpdateGyroList();
    EventCenter::AddListener(EventCode::UPDATE_GYRO_GOLLECT_VIEW, this, &GyroCollectControl::UpdateGyroList);
}

void GyroCollectControl::OnViewControlDisable() {
    RecycleCurretGyro();
    EventCenter::RemoveListener(EventCode::UPDATE_GYRO_GOLLECT_VIEW, this,
                                &GyroCollectControl::UpdateGyroList);
}

void GyroCollectControl::OnViewControlDestroy() {
    EventCenter::RemoveListener(EventCode::UPDATE_FIX_GYRO, this, &GyroCollectControl::UpdateGyroListByFix);
}

void GyroCollectControl::UpdateGyroList() {
    RecycleCurretGyro();
    GetInterface().RecycleAllGrid();
    const auto& infos = Gyros().GetInfos()->InfosList;
    if (infos.empty()) {
        GetInterface().UpdateRadarInfo({}, 0);
        Log::Warning("玩家没有陀螺数据");
    }
    for (const Record& info : infos) {
        // Recycling the grid took the old handlers away, so each toggle gets exactly one here. The
        // off branch clears whatever is selected, without looking at its ID: on a move from gyro 3
        // to gyro 5, the report of 3 going off has to come before that of 5 going on.
        GetInterface().SetGridInfo(*info).Require<ui::Toggle>().changed.Add(
            [this, id = info->ID](bool on) { on ? SwitchGyro(id) : RecycleCurretGyro(); });
    }
}

void GyroCollectControl::UpdateGyroListByFix(const Record& info) {
    GetInterface().UpdateRadarInfo(info->GetTruthAttribute(), info->Durability());
}

void GyroCollectControl::SwitchGyro(int id) {
    PlaySwitch();
    const Record info = Gyros().GetInfoById(id);
    // Nothing has been recycled yet, so an ID that is refused here leaves the current selection as
    // it was.
    if (!info || info->ID == kNone) return Log::Warning("选择陀螺已销毁或不存在");
    GetInterface().UpdateRadarInfo(info->GetTruthAttribute(), info->Durability());
    Log::Info("选择了陀螺ID[{}]", id);
    // Must come before the two steps that follow: it calls RecycleCurretGyro, which blanks the
    // part cells, hides the name field and sets currentGyroId to kNone.
    ShowGyro(id);
    GetInterface().SetGyroSkinAndDesginInfo(*info);
    currentGyroId = id;
}

void GyroCollectControl::ShowGyro(int id) {
    RecycleCurretGyro();
    currentGyro = GenerateManager::Instance().GetDisplayGyro(id);
    // Without a model the pedestal stays empty, but SwitchGyro goes on and the gyro is selected
    // all the same.
    if (!currentGyro) return;
    currentGyro->SetLayerOfTree(kPreviewLayer);
    GetInterface().SetGyroPreViewPos(*currentGyro);
}

void GyroCollectControl::RecycleCurretGyro() {
    // The member is emptied before the model is given back, so calling this twice in a row, as
    // UpdateGyroList and ShowGyro may, returns a model only once.
    if (const Ref<SceneObject> gyro = std::exchange(currentGyro, nullptr))
        GenerateManager::Instance().RecycleGyro(gyro.Get());
    GetInterface().DefaultSelect();
    currentGyroId = kNone;
}

bool GyroCollectControl::RequireSelection() const {
    if (currentGyroId == kNone) DialogControl::Instance().CreateToast("请先选择陀螺");
    return currentGyroId != kNone;
}

void GyroCollectControl::ChangeNameBtnOnClick() {
    if (currentGyroId != kNone) GetInterface().ActiveNameInputField();
}

void GyroCollectControl::NameInputFieldEndEvent(const std::string& name) {
    const Record info = Gyros().GetInfos()->Find(currentGyroId);
    // With nothing selected there is no record to find, and an unchanged name ends here without a
    // save.
    if (!info || info->Name == name) return;
    info->Name = name;
    // The cell is found by the gyro's ID, so this relabels the one in use and leaves its handler
    // alone.
    GetInterface().SetGridInfo(*info);
    Gyros().SaveInfos();
    ServerDataRoot::Instance().GetUserGyroData().SaveInfo(*info);
}

void GyroCollectControl::FixButtonOnClick() {
    PlayClick();
    if (!RequireSelection()) return;
    // The repair screen is opened without arguments, so the choice has to be stored before it
    // opens.
    GameData::CurrentSelectFixGyroID = currentGyroId;
    UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_FIXGYRO_VIEW);
}

void GyroCollectControl::RecycleBtnOnClick() {
    PlayClick();
    if (!RequireSelection()) return;
    SceneObject* view = UIManager::Instance().GetView(ResPath::COLLECT_UI_RES, UIViewName::UI_RECYCLE_VIEW);
    // The view is fetched without being shown, so that it has its gyro by the time it appears.
    view->Require<RecycleView>().SetGyroInfo(Gyros().GetInfoById(currentGyroId));
    UIManager::Instance().ShowView(view);
}

void GyroCollectControl::RemoveButtonOnClick() {
    PlayClick();
    // The answer may come after this control is gone, hence the test of the reference. The
    // selection is checked only then, as it may have changed during the wait.
    ServerDataManager::Instance().CheckNetwork([self = Ref(this)] {
        if (self) self->RemoveGyroToDo();
    });
}

void GyroCollectControl::RemoveGyroToDo() {
    if (!RequireSelection()) return;
    const Record info = Gyros().GetInfoById(currentGyroId);
    if (!info) return DialogControl::Instance().CreateToast("Gyro Is Null");
    // The name is escaped so that markup typed by the player can't break the red colouring around
    // it. The record itself is captured, so the gyro named in the question is the one removed,
    // whatever is selected by then.
    DialogControl::Instance().ShowCustomDilaog(
        fmt::format("是否销毁选中的陀螺[<color=red>{}</color>]?", ui::EscapeRichText(info->Name)), "提示",
        DialogResult::ConfirmAndCancel, [self = Ref(this), info] { self->RemoveGyro(info); }, {});
}

void GyroCollectControl::RemoveGyro(const Record& info) {
    // The model goes back before its gyro is deleted, and the list is rebuilt after the deletion
    // so that the gyro no longer appears in it.
    RecycleCurretGyro();
    GenerateManager::Instance().RemoveUserGyro(info);
    UpdateGyroList();
    // First, so that the notice of a failed save shows over it.
    DialogControl::Instance().CreateToast("已删除");
    Gyros().SaveInfos();
    ServerDataRoot::Instance().GetUserGyroData().RemoveInfo(*info);
}

}  // namespace spinwright

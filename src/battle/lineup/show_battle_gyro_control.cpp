/*
 * Drives the stands screen: it shows the line-up, opens the picker for a pressed stand and stores
 * the gyro that comes back. A press sets CurrentSelectStand, and the picker's BATTLE_SHOWGYRO_ITEM
 * event leads to SelectBattleGyro, which redraws that stand, empties another one with the same
 * gyro, and writes the profile and the server. The profile's ids, reached through GyroIdOn, are
 * the state behind the screen; UpdateBattleGyro draws whatever id it is given and stores nothing.
 */
#include "battle/battle_widgets.h"
#include "battle/lineup/gyro_stand_manager.h"
#include "battle/lineup/show_battle_gyro_view.h"
#include "data/client/server_data_manager.h"
#include "data/sync/server_data_root.h"
#include "data/sync/user_temp_data.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/core/wait_time_manager.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_info.h"
#include "making/widgets/radar_controller.h"

namespace spinwright {
namespace {

using Stand = AllEnum::BattleGyroType;

constexpr std::array kStands{Stand::GyroMain, Stand::GyroVice_1, Stand::GyroVice_2};

int& GyroIdOn(Stand stand) {
    // The slot is the enum value less one, so value 1 is slot 0.
    return GyroIdInSlot(static_cast<int>(stand) - 1);
}

// The server's key is what other players fight: the gyro as it is at this moment.
void SaveSlectSingleInfo(Stand stand, int gyro_id) {
    GyroIdOn(stand) = gyro_id;
    const auto gyro = OwnedGyro(gyro_id);
    WaitTimeManager::StartCoroutine(ServerDataManager::SaveDataToServer(
        ServerKey::Stands.at(static_cast<std::size_t>(stand) - 1), gyro ? platform::ToJson(*gyro) : ""));
}

}  // namespace

void ShowBattleGyroControl::OnViewControlAwake() {
    GetInterface().ButtonAddAction("ReturnBtn", [this] {
        // The close comes first because it takes the gyros off this screen, in
        // OnViewControlDisable; ShowLineUp then puts them on the scene's stands.
        GetInterface().CloseView();
        GyroStandManager::Instance().ShowLineUp();
    });
    for (const Stand stand : kStands) {
        GetInterface().ToggleAddAction(GetInterface().GetGyroItem(stand)->Name(),
                                       [this, stand](bool on) { on ? SelectStand(stand) : CancleSelect(); });
    }
}

void ShowBattleGyroControl::OnViewControlEnable() {
    EventCenter::AddListener(EventCode::BATTLE_SHOWGYRO_ITEM, this, &ShowBattleGyroControl::SelectBattleGyro);
    // The choice is dropped now, not when the data arrives: by then the player may be in the picker.
    GetInterface().SetTogsActive(false);
    const auto player = UserDataRoot::Instance().GetUserTempData().GetUser();
    // Set before the request starts, since the callback tests it and would otherwise give up if it
    // ran at once.
    is_open_ = true;
    WaitTimeManager::StartCoroutine(player->RequireBattleData([self = Ref(this), player] {
        // The data can arrive after the screen was closed or destroyed; filling it then would put
        // gyros on a screen that no longer shows.
        if (!self || !self->is_open_) return;
        self->GetInterface().UpdateUserBaseInfo(*player);
        self->SelectDefaultGyro();
    }));
    Guide::ShowOverlay();
}

void ShowBattleGyroControl::OnViewControlDisable() {
    is_open_ = false;
    EventCenter::RemoveListener(EventCode::BATTLE_SHOWGYRO_ITEM, this,
                                &ShowBattleGyroControl::SelectBattleGyro);
    for (const Stand stand : kStands) TakeGyroOff(ShowPosOf(stand));
}

void ShowBattleGyroControl::SelectStand(Stand stand) {
    // The main stand is open during the guide, as it is one of its steps. A refused vice stand
    // returns before CurrentSelectStand is changed.
    if (stand == Stand::GyroMain) {
        Guide::ReportStep(GuideStepName::Battle_ClickStand);
    } else if (Guide::RefuseFeature()) {
        return;
    }
    // Set before the picker opens, because SelectBattleGyro ignores a choice while this is Null.
    CurrentSelectStand = stand;
    PlayClick();
    OpenBattleView(UIViewName::UI_BATTLE_SELECT_GYRO_VIEW);
}

void ShowBattleGyroControl::CancleSelect() {
    CurrentSelectStand = Stand::Null;
    CloseBattleView(UIViewName::UI_BATTLE_SELECT_GYRO_VIEW);
}

void ShowBattleGyroControl::SelectDefaultGyro() {
    for (const Stand stand : kStands) UpdateBattleGyro(stand, GyroIdOn(stand));
}

void ShowBattleGyroControl::SelectBattleGyro(const std::shared_ptr<UserGyroInfo>& gyro) {
    if (CurrentSelectStand == Stand::Null) return;
    UpdateBattleGyro(CurrentSelectStand, gyro->ID);
    // A gyro fills one stand at a time. If gyro 7 stands in vice 1 and is chosen for the main
    // stand, the main stand shows 7, vice 1 drops to kNoGyro and is redrawn empty, and then 7 is
    // saved for the main stand.
    ExcludeExistGyro(CurrentSelectStand, gyro->ID);
    SaveSlectSingleInfo(CurrentSelectStand, gyro->ID);
    ServerDataRoot::Instance().GetUserData().SaveData();
    // Comes last: turning the toggle off leads to CancleSelect, which clears the
    // CurrentSelectStand that the lines above read.
    GetInterface().SetTogsActive(false);
}

void ShowBattleGyroControl::UpdateBattleGyro(Stand stand, int gyro_id) {
    SceneObject &item = *GetInterface().GetGyroItem(stand), &place = ShowPosOf(stand);
    TakeGyroOff(place);
    // An id that the player does not own, kNoGyro included, draws the stand as vacant: the place
    // is hidden, "Vacant" shows and the radar gets a default GyroAttribute.
    const auto gyro = OwnedGyro(gyro_id);
    place.SetActive(gyro != nullptr);
    item.Child("Vacant").SetActive(!gyro);
    item.Child("GyroName").Require<ui::Text>().SetLiteral(gyro ? gyro->Name : "虚位以待");
    item.Child("RadarControl")
        .Require<RadarController>()
        .UpdateRadar(gyro ? gyro->GetTruthAttribute() : GyroAttribute());
    SceneObject* model = GenerateManager::Instance().GetDisplayGyro(gyro);
    if (!model) return;
    GenerateManager::Instance().SetGyroInUIShow(place, *model, kStandGyroSize);
    SetTurning(model);
}

void ShowBattleGyroControl::ExcludeExistGyro(Stand stand, int gyro_id) {
    for (const Stand other : kStands) {
        // The stand just filled is passed over, or it would be emptied again when its own id
        // already matches.
        if (other == stand || GyroIdOn(other) != gyro_id) continue;
        GyroIdOn(other) = UserInfo::kNoGyro;
        UpdateBattleGyro(other, UserInfo::kNoGyro);
    }
}

void ShowBattleGyroControl::SaveSelectAllInfo() {
    for (const Stand stand : kStands) {
        // Takes the ids from the gyros on show, not from the profile, and so brings the profile
        // into line with the screen.
        const auto* shown = ShowPosOf(stand).GetInTree<GyroInfo>();
        SaveSlectSingleInfo(stand, shown ? shown->mUserGyroInfo->ID : UserInfo::kNoGyro);
    }
}

}  // namespace spinwright

/*
 * Turns a drag over the arena into launch data and the next battle state. StateStart sends the
 * camera above the arena, and the callback of that move fills appendView, which lets StateUpdate
 * read the pointer. Press fixes the start of the drag, Aim updates the arrow and the stored points
 * while it is held, and Release saves them in GameData::BattleInfo and switches the state. A
 * release off the floor drops the drag, and the player can aim again.
 */
#include "battle/launch/lancher_gyro_state.h"

#include "battle/battle_control.h"
#include "battle/launch/launch_views.h"
#include "battle/simulation/multiplayer_battle_state.h"
#include "battle/simulation/single_battle_state.h"
#include "engine/input/input.h"
#include "framework/constants/names.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/game_root.h"

namespace spinwright {
namespace {

// The arrow's scale for each unit of the drag.
constexpr float kArrowGrowth = 0.2f;
// How far in front of the camera the aiming plane lies.
constexpr float kAimingDepth = 15;

std::optional<Physics::Hit> UnderPointer(const Camera& camera) {
    return Physics::Raycast(camera.ScreenPointToRay(Input::GetPointer().position));
}

bool IsFloor(const std::optional<Physics::Hit>& hit) {
    return hit && hit->Object().Tag() == GameTags::PLACE;
}

}  // namespace

LancherGyroState::LancherGyroState(AllEnum::BattleType type)
    : IBattleState(BattleModelType::LancherGyroState),
      battleType(type),
      LaunchArrowGo(Instantiate(*ResManager::Instance().GetPrefab(kArrowTemplatePath))),
      battleCamera(BattleControl::Instance().mCamera) {
    GameRoot::Instance().SetGameState(AllEnum::GameStates::Battle);
    // At zero scale the arrow stays hidden until Aim stretches it.
    ResetArrow();
}

void LancherGyroState::StateStart() {
    Log::Info("Enter ReadyBattleBattleState");
    BattleControl::Instance().MoveCameraToPlace(1, [self = Ref(this)] {
        // The state may have been dropped while the camera was still moving.
        if (!self) return;
        UIManager& views = UIManager::Instance();
        views.Open(ResPath::BATTLE_UI_RES, UIViewName::UI_LANCHER_TIP_VIEW);
        self->appendView = views.Open(ResPath::BATTLE_UI_RES, UIViewName::UI_APPEND_ATTRIBUTE_VIEW)
                               ->Require<AppendAttributeView>();
    });
}

void LancherGyroState::StateUpdate() {
    if (!appendView) return;
    const Pointer& pointer = Input::GetPointer();
    // Input waits for the camera to reach the launch view. A hold that began while it moved counts as a press
    // made now, since the player who pressed a moment early sees the arena under the finger and drags on.
    const bool held_early = !std::exchange(inputOpened, true) && pointer.held && !pointer.went_down;
    // A finger put down 0.6 s into the one-second move and still held at its end starts the drag
    // here, from where it is by then.
    if (pointer.went_down || held_early) Press();
    if (pointer.held && isDrag) Aim();
    // Stays last, since it may switch the state, and StateEnd then destroys the arrow.
    if (pointer.went_up && isDrag) Release();
}

void LancherGyroState::StateEnd() {
    UIManager::Instance().Close(ResPath::BATTLE_UI_RES, UIViewName::UI_LANCHER_TIP_VIEW);
    UIManager::Instance().Close(ResPath::BATTLE_UI_RES, UIViewName::UI_APPEND_ATTRIBUTE_VIEW);
    LaunchArrowGo->Destroy();
}

Vec3 LancherGyroState::AimingPoint() const {
    // Both ends of a drag are taken at this one depth, so its length doesn't depend on the height
    // of the floor under the pointer.
    return battleCamera->ScreenToWorld(Vec3(Input::GetPointer().position, kAimingDepth));
}

void LancherGyroState::Press() {
    IsShowDialog = true;
    if (!IsFloor(UnderPointer(*battleCamera))) return;
    isDrag = appendView->IsOn = true;
    DownPosition = AimingPoint();
    LaunchArrowGo->SetPosition(DownPosition);
}

void LancherGyroState::Aim() {
    const auto hit = UnderPointer(*battleCamera);
    if (IsFloor(hit)) {
        LastPosition = AimingPoint();
        PointPosition = hit->point;
        // A drag of 5 units gives 5 * 0.2 = 1, the arrow's unscaled length.
        LaunchArrowGo->SetLocalScale({1, 1, glm::distance(LastPosition, DownPosition) * kArrowGrowth});
        LaunchArrowGo->LookAt(LastPosition);
    } else if (!hit && std::exchange(IsShowDialog, false)) {
        // Comes once per press, and only when the ray hits nothing. Another collider neither moves
        // the arrow nor uses up the message.
        DialogControl::Instance().CreateToast("发射位置必须在战斗盘范围！");
    }
}

void LancherGyroState::Release() {
    isDrag = appendView->IsOn = false;
    ResetArrow();
    if (!IsFloor(UnderPointer(*battleCamera))) return;
    // Saved before the switch, because SwitchState runs the next state's StateStart at once.
    SaveBattleInfo();
    StartGame(battleType);
}

void LancherGyroState::SaveBattleInfo() const {
    Log::Info("战斗模式: {}", NameOf(battleType));
    BattleTempInfo& battle = *GameData::BattleInfo;
    battle.GameType = battleType;
    battle.Magnitude = glm::distance(LastPosition, DownPosition);
    battle.Direction = Normalized(LastPosition - DownPosition);
    // The last floor point that Aim saw, so the gyro is launched from the end of the drag, not
    // from its start.
    battle.LanchPos = PointPosition;
}

void LancherGyroState::StartGame(AllEnum::BattleType type) {
    BattleControl& control = BattleControl::Instance();
    switch (type) {
        case AllEnum::BattleType::SingleBattle:
            return control.SwitchState(std::make_shared<SingleBattleState>());
        case AllEnum::BattleType::MultiplayerBattle:
            return control.SwitchState(std::make_shared<MultiplayerBattleState>());
        // Nothing is switched here, so this state stays current.
        default: Log::Error("battleType is null");
    }
}

}  // namespace spinwright

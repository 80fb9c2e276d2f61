#include "making/bench/cut_controller.h"

#include "data/tables/static_data_root.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "framework/constants/assets_path.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/game_root.h"
#include "making/bench/bench_camera.h"
#include "making/bench/bench_templates.h"
#include "making/bench/cutting_effect_controller.h"

namespace spinwright {
namespace {

constexpr float move_smooth_max = 15;
// World units to a screen pixel, before the gain.
constexpr float cut_move_offset = 0.0027f;
// The blade closes on its target by this share each frame. It is the share of one frame at 60 frames a
// second, whatever the frame rate, so that a drag reaches as far however many frames it is spread over,
// and a slow frame in the middle of one throws nothing off.
constexpr float kFollowShare = 1.0f / 60;

// Letting go lifts the blade off the work by this much.
constexpr float kLift = 0.005f;
static_assert(CutController::kNearestToAxis + kBladeTip - kLift > 0,
              "a blade let go at the axis must still reach through it");

}  // namespace

void CutController::OnInit() {
    OnRelease();
    SetBasicValues();
    CutOriginPos = CutLastPos = {borders_.min.x + leftBorder_coef, 0, 0};
    SwitchCutByID(1);
}

void CutController::OnRelease() {
    going_home_.Kill();
    HideCuts();
    cutDict.clear();
    currentCutObj = nullptr;
    lastInputPosition.reset();
}

void CutController::SetBasicValues() {
    // The camera is still off. Unfitted to a tall screen, its narrow view would put the blade inside the
    // block.
    if (auto* bench = currentCamera->Object().Get<BenchCamera>()) {
        bench->Fit();
    } else if (auto* adjust = currentCamera->Object().Get<CameraAdjust>()) {
        adjust->Fit();
    }
    const Vec3 eye = currentCamera->Object().Position();
    borders_.max = currentCamera->ViewportToWorld({1, 1, std::abs(eye.z)});
    borders_.min = 2.0f * Vec2(eye) - borders_.max;
    Log::Info("左边界 {}", borders_.min.x);
    Log::Info("右边界 {}", borders_.max.x);
    Log::Info("上边界 {}", borders_.max.y);
    Log::Info("下边界 {}", borders_.min.y);
}

SceneObject* CutController::SwitchCutByID(int id) {
    if (currentCutObj) {
        CutLastPos = currentCutObj->Position();
        currentCutObj->SetActive(false);
    }
    currentCutObj = GetCut(id);
    if (currentCutObj) currentCutObj->SetPosition(CutLastPos);
    return currentCutObj.Get();
}

SceneObject* CutController::GetCut(int id) {
    Ref<SceneObject>& blade = cutDict[id];
    if (blade) {
        Log::Info("从缓存中读取:{}", blade->Name());
        blade->SetActive(true);
        return blade.Get();
    }
    const auto row = StaticDataRoot::Instance().GetCutData().GetInfosById(id);
    const auto source = ResManager::Instance().GetPrefab(AssetsPath::ResPath::CUT_PATH, std::to_string(id));
    if (!row || !source) return nullptr;
    blade = Instantiate(*source, {.parent = &Object(), .position = CutOriginPos});
    blade->SetName(row->Name);
    return blade.Get();
}

SceneObject* CutController::CurrentCutObj() {
    if (!currentCutObj && !SwitchCutByID(1)) Log::Error("CurrentCutObj is Null");
    return currentCutObj.Get();
}

void CutController::HideCuts() {
    for (const auto& [id, blade] : cutDict) {
        if (blade) blade->SetActive(false);
    }
}

void CutController::ResetCurretnCutPos() {
    CuttingEffectController::Instance().StopAudioAndEffect();
    if (!currentCutObj) return;
    // It moves whichever blade is in use: one picked on the way must not be left where the next block
    // arrives.
    going_home_.Kill();
    going_home_ = Animate::Progress(*this, 0.6f, [this, from = currentCutObj->Position()](float t) {
        currentCutObj->SetPosition(Lerp(from, CutOriginPos, t));
    });
}

void CutController::ChangeCutDrag(float weight) {
    cutDragSliderValue = 1 - std::min(weight, 0.9f);
    cut_move_smooth = cutDragSliderValue * move_smooth_max;
}

void CutController::ChangeCutSize(float size) {
    if (SceneObject* blade = CurrentCutObj()) blade->SetLocalScale({1, size, 1});
}

AllEnum::CuttingMatAudioType CutController::GetCuttingMatAudioType() const {
    switch (static_cast<int>(cutDragSliderValue * 10)) {
        case 1:
        case 3: return AllEnum::CuttingMatAudioType::ThirdLevel;
        case 6: return AllEnum::CuttingMatAudioType::SecondLevel;
        default: return AllEnum::CuttingMatAudioType::FirstLevel;
    }
}

void CutController::OnFrame() {
    if (GameRoot::Instance().GameState() == AllEnum::GameStates::GenerageGyro) DragCut();
}

void CutController::DragCut() {
    if (!currentCutObj) return;
    const Pointer& pointer = Input::GetPointer();
    if (pointer.went_down && !ui::IsPointerOverWidget()) lastInputPosition = pointer.position;
    if (!lastInputPosition) return;

    Vec3 position = currentCutObj->Position();
    if (pointer.went_up) position.x -= kLift;
    const Vec3 target =
        position + Vec3(pointer.position - *lastInputPosition, 0) * cut_move_offset * cut_move_smooth;
    currentCutObj->SetPosition(LimitPosition(Lerp(position, target, kFollowShare)));
    lastInputPosition = pointer.held ? std::optional(pointer.position) : std::nullopt;
}

Vec3 CutController::LimitPosition(Vec3 position) const {
    return {std::clamp(position.x, borders_.min.x + leftBorder_coef, rightBorder_coef),
            std::clamp(position.y, borders_.min.y, borders_.max.y), 0};
}

}  // namespace spinwright

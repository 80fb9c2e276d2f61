/*
 * Moves the battle camera between set views, with shakes and delayed close-ups as extras. Each
 * view goes through MoveCamera, which first clears the close-up and the camera's running
 * animations, so that nothing else pulls at it during the move.
 */
#include "battle/battle_control.h"

#include "framework/core/wait_time_manager.h"
#include "making/cameras/close_up_view.h"

namespace spinwright {
namespace {

// A hit jolts the view rather than rattling it.
constexpr float kShakesPerSecond = 10;

}  // namespace

// Needs mCamera to be set already, since MoveCameraToOrgin returns to the placement read here.
void BattleControl::OnCreate() {
    cameraOrignPos = mCamera->Object().Position();
    cameraOrignQuat = mCamera->Object().Rotation();
}

void BattleControl::OnFirstFrame() {
    GameData::BattleInfo = std::make_shared<BattleTempInfo>();
}

void BattleControl::MoveCameraToPlace(float seconds, Callback done) {
    MoveCamera({0, 26, 44.5f}, FromEuler({90, 0, 0}), seconds, std::move(done));
}

void BattleControl::MoveCameraToBattle(float seconds, Callback done) {
    MoveCamera({0, 17, 35}, FromEuler({50, 0, 0}), seconds, std::move(done));
}

void BattleControl::MoveCameraToOrgin(float seconds, Callback done) {
    MoveCamera(cameraOrignPos, cameraOrignQuat, seconds, std::move(done));
    mCamera->Object().Require<CloseUpView>().ResetFieldOfView(seconds);
}

void BattleControl::MoveCamera(Vec3 position, Quat rotation, float seconds, Callback done) {
    SceneObject& camera = mCamera->Object();
    StopCloseUpView();
    Animate::KillAllOf(camera);
    Animate::Move(camera, position, seconds);
    // Both animations last equally long, so the end of the rotation, which calls done, is the end
    // of the move too.
    Animate::Rotate(camera, rotation, seconds).OnComplete(std::move(done));
}

void BattleControl::ShakeCamera(float seconds) {
    SceneObject& camera = mCamera->Object();
    // Shakes on top of each other would walk the camera away.
    if (shake_.IsAlive()) camera.SetPosition(shaken_from_);
    shake_.Kill();
    // Read after the restore above: a shake begun at x = 1 and interrupted at x = 1.2 starts again
    // from 1.
    shaken_from_ = camera.Position();
    shake_ = Animate::ShakePosition(camera, {0.2f, 0.2f, 0}, seconds, kShakesPerSecond);
}

void BattleControl::PlayCloseUpView(SceneObject& target, float delay) {
    close_up_ = WaitTimeManager::WaitTime(delay, [camera = mCamera, target = Ref(target)] {
        // Either object may be gone once the delay is over.
        if (camera && target) camera->Object().Require<CloseUpView>().Play(target.Get());
    });
}

void BattleControl::StopCloseUpView() {
    // Without this, a close-up still waiting for its delay would start after the stop.
    WaitTimeManager::CancelWait(close_up_);
    mCamera->Object().Require<CloseUpView>().Stop();
}

}  // namespace spinwright

/*
 * Turns a camera by a held drag. OnFrame stores where a press outside the widgets began, and until
 * the release ChangeCameraRotate turns the camera at a rate set by the pointer's offset from that
 * point, within limits around the starting angles.
 */
#include "making/cameras/main_camera_control.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "platform/log.h"

namespace spinwright {
namespace {

// Measured the short way round, so that limits on both sides of 0 degrees hold.
float LimitAround(float start, float angle, float least, float most) {
    // From a start of 350, an angle of 10 differs by -340, which becomes 20, so limits of -30 and
    // 30 let it through as 370.
    return start + std::clamp(std::remainder(angle - start, 360.0f), least, most);
}

}  // namespace

void MainCameraControl::OnFrame() {
    const Pointer& pointer = Input::GetPointer();
    if (pointer.went_down && !ui::IsPointerOverWidget()) {
        first_Position = pointer.position;
        canRotate = true;
        Log::Info("当前没有触摸在UI上");
    }
    if (canRotate) ChangeCameraRotate();
    // Cleared after the turn, so the frame of the release still turns the camera once.
    if (!pointer.held) canRotate = false;
}

void MainCameraControl::ChangeCameraRotate() {
    const Vec2 offset = Input::GetPointer().position - first_Position;
    // A sideways drag turns about y and an upright one about x. At the defaults, 100 pixels
    // sideways give 25, and smoothSpeed makes that 75 degrees a second.
    const Vec3 rate(-offset.y * offsetSpeed_y, offset.x * offsetSpeed_x, 0);
    const Vec3 angles = Object().Euler() + rate * Clamp01(GameTime::Delta() * smoothSpeed);
    Object().SetEuler({LimitAround(cur_Rotate.x, angles.x, maxUpRotation, maxDownRotation),
                       LimitAround(cur_Rotate.y, angles.y, maxLeftRotation, maxRightRotation), angles.z});
}

}  // namespace spinwright

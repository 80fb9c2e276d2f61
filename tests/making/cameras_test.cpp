/*
 * Checks, over the frames of a started game, where two camera behaviours bring the camera to rest:
 * a timed move to a target, and a turn driven by a held press.
 */
#include "engine/render/camera.h"
#include "making/cameras/close_up_view.h"
#include "making/cameras/main_camera_control.h"
#include "support/game_test.h"

namespace spinwright {
namespace {

using CameraTest = GameTest;

TEST_F(CameraTest, ACloseUpKeepsItsGoalAndEndsWithItsTarget) {
    Start(kEmptyScene);
    SceneObject &camera = SceneObject::Create("Camera"), &target = SceneObject::Create("Target");
    camera.Add<Camera>();
    auto& close_up = camera.Add<CloseUpView>();
    close_up.isRotateCamera = true;
    target.SetPosition({0, 0, 10});
    close_up.MoveToTran({50, 0, 0}, kNoRotation, 10);
    close_up.Play(&target);
    target.SetPosition({3, 1, 7});
    game->Wait(3);
    // Only y and z follow the target's later move to (3, 1, 7). The camera's x stays at 0, so
    // facing the target now means looking along +x.
    EXPECT_LT(glm::distance(camera.Position(), Vec3(0, 1, 7)), 1e-3);
    EXPECT_LT(AngleBetween(camera.Forward(), kRight), 0.2f);

    target.Destroy();
    game->Frames(2);
    EXPECT_FALSE(close_up.IsPlaying());
}

TEST_F(CameraTest, AHeldDragTurnsTheCameraUpToItsLimits) {
    Start(kEmptyScene);
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<MainCameraControl>();
    game->Press({500, 900});
    game->MoveTo({600, 900});
    EXPECT_NEAR(camera.Euler().y, 75.0f / 30, 0.01f);
    game->MoveTo({400, 1000});
    game->Wait(2);
    // Angles read back within 0 to 360, so 330 and 350 are turns of -30 and -10 degrees.
    EXPECT_NEAR(camera.Euler().y, 330, 0.01f);
    EXPECT_NEAR(camera.Euler().x, 350, 0.01f);
}

}  // namespace
}  // namespace spinwright

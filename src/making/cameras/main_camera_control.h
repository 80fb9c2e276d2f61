#pragma once

#include "engine/scene/scene_object.h"

namespace spinwright {

// Turns its camera while the player holds a drag that began outside the widgets: the longer the drag, the
// faster.
class MainCameraControl : public Component {
public:
    // The turn rate in degrees a second is the drag in pixels times an offset speed times smoothSpeed.
    float offsetSpeed_x = 0.25f;
    float offsetSpeed_y = 0.25f;
    float smoothSpeed = 3;
    // Degrees from the angles that the camera starts with.
    float maxUpRotation = -10;
    float maxDownRotation = 15;
    float maxLeftRotation = -30;
    float maxRightRotation = 30;

    void ChangeCameraRotate();

private:
    void OnCreate() override { cur_Rotate = Object().Euler(); }
    void OnFrame() override;

    Vec3 cur_Rotate{0};
    bool canRotate = false;
    Vec2 first_Position{0};
};

}  // namespace spinwright

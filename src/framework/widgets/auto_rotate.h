#pragma once

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

// Turns its object slowly about the world's up axis.
class AutoRotate : public Component {
public:
    explicit AutoRotate(float degrees_per_second = 30) : rotate_speed(degrees_per_second) {}

    void RoatateByWorld() { Object().RotateWorld(kUp, rotate_speed * GameTime::Delta()); }

    float rotate_speed;

private:
    void OnFixedStep() override { RoatateByWorld(); }
};

}  // namespace spinwright

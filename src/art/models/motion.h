#pragma once

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"

namespace spinwright::art {

// Turns its object about its own y axis.
class Spin : public Component {
public:
    explicit Spin(float degrees_per_second) : speed(degrees_per_second) {}

    float speed;

protected:
    void OnFrame() override { Object().RotateLocal(kUp, speed * GameTime::Delta()); }
};

// Swings its object gently about its origin, like a thing that hangs in a draught.
class Sway : public Component {
public:
    explicit Sway(float degrees = 2) : degrees_(degrees) {}

protected:
    void OnFirstFrame() override { rest_ = Object().LocalRotation(); }
    void OnFrame() override {
        const double phase = GameTime::Now() * 1.1 + Object().LocalPosition().x * 1.9;
        Object().SetLocalRotation(
            rest_ * FromEuler(Vec3(0.5 * std::sin(phase * 0.7), 0, std::sin(phase)) * degrees_));
    }

private:
    float degrees_;
    Quat rest_ = kNoRotation;
};

}  // namespace spinwright::art

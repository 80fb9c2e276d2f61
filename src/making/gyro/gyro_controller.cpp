/*
 * Runs the spin and tilt of a fighting gyro. OnReset sets the greatest spin, the starting spin and
 * the collider's size; after that each OnFrame adds and takes away spin, shifts the tilt, turns
 * the object and lets the acceleration decay. Attributes are read through GetBaseAttribute, so
 * changes to the buff or to battleRatio count from the next read.
 */
#include "making/gyro/gyro_controller.h"

#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "making/gyro/tuning.h"

namespace spinwright {
namespace {

using namespace Utility::GyroUtility;

constexpr float kMostSpinPerSpeed = 15;
constexpr float rotate_init_ratio = 0.6f;
constexpr float rotate_2_velocity_ratio = 0.025f;
// Changes a second.
constexpr float rotate_acceleration_for_time = 20;
constexpr float rotate_speed_for_time = 50;
constexpr float kFriction = 50;
constexpr float slope_for_time = 0.7f;

}  // namespace

void GyroController::OnReset(const GyroAttribute& own) {
    own_ = own;
    SetSlope(90);
    SetForceSlope(false);
    // A Speed of 80 gives a greatest spin of 1200 and a start at 720.
    rotate_speed_max = Speed() * kMostSpinPerSpeed;
    cur_rotate_speed = rotate_speed_max * rotate_init_ratio;

    auto& capsule = Object().Require<CapsuleCollider>();
    capsule.radius = TrulyRadius();
    capsule.center.y = TrulyHeight() * 0.5f;
    Buff = std::make_shared<GyroAttribute>();
}

GyroAttribute GyroController::GetBaseAttribute() const {
    // The ratio scales the own values but not the buff: own 50 at ratio 1.2 with a buff of 10
    // gives 70.
    return *Buff + GyroAttribute(own_.Attack * battleRatio, own_.Defence * battleRatio,
                                 own_.Quality * battleRatio, own_.Balance * battleRatio,
                                 own_.Speed * battleRatio, own_.Refinement * battleRatio);
}

float GyroController::Velocity() const {
    return CurRotateSpeed() * rotate_2_velocity_ratio * (Refinement() * REFINEMENT_2_VELOCITY_RATIO);
}

void GyroController::OnFrame() {
    const float dt = GameTime::Delta();
    const GyroAttribute now = GetBaseAttribute();

    // Quality and Speed add to the gain only while some acceleration is left; once it has decayed
    // to 0, this step adds nothing.
    if (RotateAcceleration() != 0) {
        const float gain = RotateAcceleration() + now.Quality + now.Speed * SPEED_2_ROTATE_ACCELERATION_RATIO;
        cur_rotate_speed = CurRotateSpeed() + dt * gain;
    }
    const float loss = now.Quality * QUALITY_2_ROTATE_RATIO * rotate_speed_for_time -
                       now.Refinement * REFINEMENT_2_ROTATE_RATIO + kFriction;
    // Starts from the clamped getter, so spin stored beyond the limits is not carried on: a stored
    // -5 counts as 0.
    cur_rotate_speed = CurRotateSpeed() - dt * loss;

    // A fast, well-balanced gyro rights itself, and a slow one leans over.
    const bool steady =
        rotate_speed_max > 0 && CurRotateSpeed() / rotate_speed_max > (120 - now.Balance) * BALANCE_RATIO;
    // The step shrinks with the slope: 0.7 degrees a second at 90, but 0.35 at 45.
    const float lean = Slope() / 90 * slope_for_time * dt;
    SetSlope(steady ? Slope() + lean : Slope() - lean);

    Object().RotateLocal(kUp, 2 * CurRotateSpeed() * dt);

    const float decay = rotate_acceleration_for_time - now.Speed * SPEED_2_ROTATE_ACCELERATION_FOR_TIME_RATIO;
    // The floor of 0 keeps a high Speed from turning the decay into growth.
    rotate_acceleration = RotateAcceleration() - dt * std::max(decay, 0.0f);
}

}  // namespace spinwright

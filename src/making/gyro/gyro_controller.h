#pragma once

#include <memory>

#include "data/tables/gyro_attribute.h"
#include "engine/core/math.h"
#include "making/gyro/gyro_unit.h"

namespace spinwright {

// The spin and tilt of a fighting gyro, which run on while this component is enabled. Motion around the
// arena, collisions and deaths are the battle's business.
class GyroController : public Component {
public:
    explicit GyroController(GyroUnit& unit) : unit_(unit) {}

    // Readies a new gyro: upright, at 60% of its greatest spin, and with an empty buff.
    void OnReset(const GyroAttribute& own);

    // The getters give the own value plus the buff; the setters change the own value.
    GyroAttribute GetBaseAttribute() const;
    void SetBaseAttribute(const GyroAttribute& own) { own_ = own; }
    float Attack() const { return GetBaseAttribute().Attack; }
    float Defence() const { return GetBaseAttribute().Defence; }
    float Quality() const { return GetBaseAttribute().Quality; }
    float Balance() const { return GetBaseAttribute().Balance; }
    float Speed() const { return GetBaseAttribute().Speed; }
    float Refinement() const { return GetBaseAttribute().Refinement; }
    void SetAttribute(AllEnum::BattleAttribute which, float own) { own_[which] = own; }

    // The launch buff. It is shared: later changes to it count at once.
    std::shared_ptr<GyroAttribute> Buff = std::make_shared<GyroAttribute>();

    // The gyro turns twice this many degrees a second. These two read clamped, but store what they are given.
    float CurRotateSpeed() const { return std::max(0.0f, std::min(cur_rotate_speed, rotate_speed_max)); }
    void SetCurRotateSpeed(float spin) { cur_rotate_speed = spin; }
    float RotateAcceleration() const { return std::max(rotate_acceleration, 0.0f); }
    void SetRotateAcceleration(float acceleration) { rotate_acceleration = acceleration; }
    float RotateSpeedMax() const { return rotate_speed_max; }
    // The speed around the arena.
    float Velocity() const;

    float Slope() const { return unit_->Slope(); }
    void SetSlope(float degrees) { unit_->SetSlope(degrees); }
    bool IsForceSlope() const { return unit_->IsForceSlope; }
    void SetForceSlope(bool forced) { unit_->IsForceSlope = forced; }
    float TrulyRadius() const { return unit_->TrulyRadius(); }
    float TrulyHeight() const { return unit_->TrulyHeight(); }

    // What any hit costs in spin and in tilt.
    float RotateSpeedForHit() const { return 75; }
    float SlopeForHit() const { return Slope() / 90 * 3; }

    // Where the gyro landed, and where the simulation has it now.
    Vec3 BornPosirion{0};
    Vec3 CurPosirion{0};
    // The factor on the own attributes.
    float battleRatio = 1;

private:
    void OnFrame() override;

    Ref<GyroUnit> unit_;
    GyroAttribute own_;
    float rotate_speed_max = 1200;
    float cur_rotate_speed = 0;
    float rotate_acceleration = 110;
};

}  // namespace spinwright

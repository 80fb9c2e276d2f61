#pragma once

#include "engine/scene/component.h"

namespace spinwright {

// The body of a gyro, which leans while the root above it spins. Its children are the parts.
class GyroUnit : public Component {
public:
    // The angle between the axis and the floor in degrees: 90 is upright.
    float Slope() const { return _slope; }
    // Keeps it between SLOPE_THRESHOLD and 90, unless the slope is forced.
    void SetSlope(float degrees);
    bool IsForceSlope = false;

    // The widest part's radius, and the sum of the parts' heights.
    float TrulyRadius() const;
    float TrulyHeight() const;

private:
    float _slope = 90;
    mutable float trulyRadius = 0;
    mutable float trulyHeight = 0;
};

}  // namespace spinwright

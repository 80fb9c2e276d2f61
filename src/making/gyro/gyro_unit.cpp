/*
 * Leans the body of a gyro and measures it; each size is worked out from the parts on first use
 * and then kept, so the parts must be in place before anyone asks.
 */
#include "making/gyro/gyro_unit.h"

#include "engine/scene/scene_object.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/tuning.h"

namespace spinwright {

void GyroUnit::SetSlope(float degrees) {
    _slope = IsForceSlope ? degrees : std::clamp<float>(degrees, Utility::GyroUtility::SLOPE_THRESHOLD, 90);
    // A slope of 60 gives (30, 0, 30), and an upright 90 gives no turn at all.
    Object().SetLocalEuler({90 - _slope, 0, 90 - _slope});
}

float GyroUnit::TrulyRadius() const {
    if (trulyRadius == 0) {
        for (const auto* part : Object().GetAllInTree<GenerateGyro>()) {
            trulyRadius = std::max(trulyRadius, part->TrulyRadius());
        }
    }
    return trulyRadius;
}

float GyroUnit::TrulyHeight() const {
    if (trulyHeight == 0) {
        for (const auto* part : Object().GetAllInTree<GenerateGyro>()) trulyHeight += part->TrulyHeight;
    }
    return trulyHeight;
}

}  // namespace spinwright

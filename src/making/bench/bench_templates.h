#pragma once

#include "engine/scene/component.h"

namespace spinwright {

inline constexpr const char* kDesignPreviewPath = "Prefabs/Gyro/Com/gyro_com_pre";
// The lathe's moving parts, below the bench's object.
inline constexpr const char* kStandPath = "zhizuotai/zhizuotai_a";
// How far a blade's tip is to the right of its pivot, and how high the blade is at size 1. Stopped at the
// axis, the tip passes it by more than letting go lifts the blade, so that a stroke along the axis after a
// let-go still cuts through it, and leaves no thread.
inline constexpr float kBladeTip = 0.34f;
inline constexpr float kBladeHeight = 0.06f;

// Gives its object a unit wedge as its mesh and as its mesh collider.
class CreateMitsubishi : public Component {
    void OnFirstFrame() override;
};

// The three blades and the design preview.
void RegisterBenchTemplates();

}  // namespace spinwright

#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

// The bench's camera looks along +z from here, and sees from about x = -0.97 to 0.63 at the block.
inline const Vec3 kBenchEye{-0.17f, 0.08f, -12};

// A bright light for the work in hand, which lets what lies between the two distances sink into the night.
LightRig WorkLight(float near, float far);

// Adds the upright lathe around the origin, with its workbench, the wall behind it and its light. It has no
// colliders.
void BuildLathe(SceneObject& bench);

}  // namespace spinwright

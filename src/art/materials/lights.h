#pragma once

#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace spinwright::art {

// A skybox of stars over distant hills.
std::shared_ptr<Material> NightSky();

// Warm light from the front left and moonlight from behind, dim enough for lamps to make pools.
LightRig NightLight();

// The night's light with a bright pool on one spot: a bench, a stand, an arena.
LightRig StageLight(Vec3 subject, float radius);

Lamp LanternLamp(Vec3 position, float range = 4);

}  // namespace spinwright::art

#pragma once

#include "art/models/model.h"

namespace spinwright::art {

// A ribbed paper lantern with its tassel and halo, centred on the origin and 0.7 wide.
Model Lantern(Paint paper = paint::kRedPaper);

// A sagging cord with small lanterns along it.
Model LanternString(Vec3 from, Vec3 to, int lanterns, float sag = 0.5f, float scale = 0.42f);

// Adds a lantern that sways on a cord of that length. Its light is a Lamp of the scene's rig.
SceneObject& HangLantern(SceneObject& parent, Vec3 center, float cord = 4, float scale = 1);

}  // namespace spinwright::art

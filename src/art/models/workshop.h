#pragma once

#include "art/materials/lights.h"
#include "art/models/model.h"

namespace spinwright::art {

// The floor is at y = 0 and reaches this far from the origin: back to the wall, and to each side wall.
inline constexpr float kWorkshopBack = 4;
inline constexpr float kWorkshopSide = 8;

struct WorkshopOptions {
    // Whether benches, shelves and plants stand along the back wall, up to 1.2 from it.
    bool furnished = true;
    // The lanterns take two of the rig's lamps.
    LightRig light = StageLight({0, 0.5f, 0}, 2.4f);
    Pose pose;
};

// Adds the woodturner's workshop, with its light and with the middle of the floor left free. It is
// composed for a camera near (0, 3.2, -5.5) that looks 14 degrees down with a field of view of 52.
SceneObject& AddWorkshop(SceneObject& parent, const WorkshopOptions& options = {});

}  // namespace spinwright::art

#pragma once

#include "art/models/model.h"

// The pieces of a building. What belongs on a wall has its back at z = 0 and faces -z.
namespace spinwright::art {

// Boards that run along z, centred on the origin, with their tops at y = 0.
Model PlankFloor(Vec2 size, float board_width = 0.55f);

// Blue boards between posts, over a wainscot. It stands on the origin.
Model PanelledWall(float width, float height);

// A round window on the moon, hills and a pagoda; centred, with a radius of 1.
Model MoonWindow();

// A lattice of this size over lit paper, centred.
Model LatticeWindow(Vec2 size);

// A swallow-tailed cloth with a top as its emblem, 0.6 wide, hanging from the origin.
Model Banner(float length = 1.8f, Paint cloth = paint::kRedCloth);

// Sweeps up at the eaves, and is 1.6 high. Its ridge runs along x.
Model TiledRoof(float width, float depth);

// A round mat with a woven border.
Model Rug(float radius);

}  // namespace spinwright::art

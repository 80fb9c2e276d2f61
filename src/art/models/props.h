#pragma once

#include "art/models/model.h"

// Furniture and ornaments. Each stands on the origin, on a shadow of its own, unless it says otherwise.
namespace spinwright::art {

// A workbench on turned legs; the size's y is the height of its top.
Model Bench(Vec3 size = {2, 0.95f, 0.9f});

// A board on brackets, with its top at y = 0 and its back on a wall at z = 0.
Model Shelf(float width, float depth = 0.45f);

// A rail of turning chisels, centred on a wall at z = 0.
Model ToolRack(int chisels = 5);

// A lacquered display stand with brass rings; its top is at `height`.
Model Pedestal(float radius = 0.6f, float height = 0.5f);

// A cash coin with a square hole: 1 wide, centred, upright and facing z.
Model Coin();

// A painted top on its tip, 0.9 wide and 1.1 high, with no shadow. Any number picks a style.
Model OrnamentalTop(int style);

// 0.8 high.
Model Vase(Paint glaze = paint::kPorcelain);

Model PottedBamboo(float height = 2.6f);

// A stack of logs that wait for the lathe, about 1 wide.
Model LogPile();

}  // namespace spinwright::art

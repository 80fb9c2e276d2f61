#pragma once

#include "engine/core/math.h"

// The screen as the game sees it: 1080 pixels wide whatever the window, points from the bottom left.
namespace spinwright::Screen {

inline constexpr int kWidth = 1080;
// A window wider or taller than these shapes gets bars.
inline constexpr int kShortestHeight = 1920;
inline constexpr int kTallestHeight = 2520;

// The part of the window that shows the game, in the window's real pixels from its bottom left.
struct PixelArea {
    int x = 0, y = 0, width = 540, height = 960;
};

int Width();
int Height();
Vec2 Size();
PixelArea Viewport();
glm::ivec2 WindowPixels();

// Turns a point in window pixels, from the top left, into a screen point.
Vec2 FromWindow(Vec2 pixel);

// The engine's own call.
void Resize(int window_width, int window_height);

}  // namespace spinwright::Screen

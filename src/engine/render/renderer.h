#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/render/frame_target.h"

// A frame is drawn into an anti-aliased target as large as the window, so viewports and scissors are in
// window pixels. Between these calls the viewport is Screen::Viewport().
namespace spinwright::render {

// The engine's own calls, in this order; the canvas draws before EndFrame.
void BeginFrame();
void DrawCameras();
void EndFrame();

// Draws models inside a widget: in studio light, faded by `opacity`, within the current scissor and
// with depth of their own. The matrix looks along +z and takes the world to the viewport's clip space.
// Afterwards depth test and culling are off and blending is on, for premultiplied alpha; the program,
// vertex array and textures are left changed.
void DrawWidgetModels(std::span<Drawable* const> drawables, const Mat4& view_projection, float opacity = 1);

// Readies in the next frame what a software renderer would otherwise build on the first screen that needs
// it. For a frame with time to spare, such as one behind the loading view.
void ReadyFirstUses();

// Takes effect at the next frame.
void SetEdgeSmoothing(EdgeSmoothing smoothing);

// The draw calls since BeginFrame.
int DrawCallCount();
// Mesh::Draw reports each of its calls. A software renderer draws no pixel until it is handed what it
// has been given, and then draws on all its threads while this one goes on: so every few thousand
// triangles it is handed them.
void CountDraw(int triangles);

}  // namespace spinwright::render

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// What can be asked of all canvases together. None of it needs a frame to have been drawn.
namespace spinwright::ui {

// The topmost widget that catches the pointer at a screen point, or null.
SceneObject* HitTest(Vec2 screen_point);
// The object whose handlers a press there would reach, or null.
SceneObject* PressTarget(Vec2 screen_point);
bool IsPointerOverWidget();

// The part of a widget that masks and the screen's edges leave. None while it is inactive or faded out.
std::optional<Box2> VisibleBox(SceneObject& widget);

struct VisibleText {
    // Null for an immediate-mode text.
    SceneObject* object = nullptr;
    std::string text;
    // Empty for a text that stands in a scene.
    Box2 box;
};
// From the bottom of the pile to its top, without tags; empty ones are left out.
std::vector<VisibleText> VisibleTexts();

// Scrolls every list around the widget until it shows.
void ScrollIntoView(SceneObject& widget);

// The engine's own calls, in the order of a frame. Start throws platform::StartupError without the fonts.
void Start();
void DispatchInput();
void LayOutCanvases();
void Draw();

}  // namespace spinwright::ui

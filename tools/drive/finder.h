#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// Finds things on the screen as a player would. A name is an object's name ("(Clone)" may be left
// out), a path whose steps need not be direct children ("ShopView/ReturnBtn"), or a whole label.
namespace spinwright::Finder {

// The active objects that go by that name: those named so first, then those labelled so.
std::vector<SceneObject*> Matches(const std::string& name);

// A screen point at which a press reaches the widget or model, by the game's own hit testing.
std::optional<Vec2> PressPoint(SceneObject& target);

// Whether such an object is on the screen, or a visible text contains the name.
bool IsVisible(const std::string& name);

// Every visible text, of widgets and in the scene.
std::vector<std::string> Texts();

// The open screens and the visible texts, for a failure's message.
std::string DescribeScreen();

}  // namespace spinwright::Finder

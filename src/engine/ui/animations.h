#pragma once

#include <string>

#include "engine/animation/animation.h"

namespace spinwright::ui {
class CanvasGroup;
class Graphic;
class Rect;
class Slider;
class Text;
}  // namespace spinwright::ui

// Value animations of widgets. Each one's target is the component it is given.
namespace spinwright::Animate {

Animation Fade(ui::Graphic& graphic, float alpha, float seconds);
Animation Fade(ui::CanvasGroup& group, float alpha, float seconds);
Animation Tint(ui::Graphic& graphic, Color to, float seconds);
Animation SliderValue(ui::Slider& slider, float to, float seconds);
Animation AnchoredMove(ui::Rect& rect, Vec2 to, float seconds);
// Sets the rich text and shows it letter by letter.
Animation TypeText(ui::Text& label, std::string text, float seconds);

}  // namespace spinwright::Animate

/*
 * Builds each animation from lambdas that read and write the live widget, and leaves the timing to
 * `Value` or `Progress`. The lambdas outlive these functions, so they may capture the widget,
 * which is a reference parameter, but not a by-value parameter such as `alpha` or `to`.
 */
#include "engine/ui/animations.h"

#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// An animation dies with its target, so the references that these capture never dangle.
namespace spinwright::Animate {

Animation Fade(ui::Graphic& graphic, float alpha, float seconds) {
    return Value(
        graphic, [&] { return graphic.GetColor().a; }, [&](float now) { graphic.SetAlpha(now); }, alpha,
        seconds);
}

Animation Fade(ui::CanvasGroup& group, float alpha, float seconds) {
    return Value(
        group, [&] { return group.alpha; }, [&](float now) { group.alpha = now; }, alpha, seconds);
}

Animation Tint(ui::Graphic& graphic, Color to, float seconds) {
    return Value(
        graphic, [&] { return graphic.GetColor(); }, [&](Color now) { graphic.SetColor(now); }, to, seconds);
}

Animation SliderValue(ui::Slider& slider, float to, float seconds) {
    return Value(
        slider, [&] { return slider.Value(); }, [&](float now) { slider.SetValue(now); }, to, seconds);
}

Animation AnchoredMove(ui::Rect& rect, Vec2 to, float seconds) {
    return Value(
        rect, [&] { return rect.AnchoredPosition(); }, [&](Vec2 now) { rect.SetAnchoredPosition(now); }, to,
        seconds);
}

// The text is replaced and hidden at once, before the animation's first step. The letter count is
// read anew at each step: with 12 letters, a `t` of 0.5 shows 6.
Animation TypeText(ui::Text& label, std::string text, float seconds) {
    label.SetText(std::move(text));
    label.SetShownLetters(0);
    return Progress(label, seconds,
                    [&](float t) { label.SetShownLetters(RoundToInt(t * float(label.LetterCount()))); });
}

}  // namespace spinwright::Animate

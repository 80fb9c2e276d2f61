/*
 * Turns pointer positions into values and shows values by moving the anchors of a fill or a
 * handle. Presses and drags take the same path through OnDrag to SetValue, which limits the value
 * and emits only when it has changed.
 */
#include "engine/ui/slider.h"

namespace spinwright::ui {
namespace {

// Where a screen point lies in a rectangle, from 0 to 1 along each axis.
Vec2 FractionIn(Rect& rect, Vec2 screen_point) {
    const Box2 box = rect.Box();
    // Boxes under one unit count as one, which avoids a division by zero. Points outside give
    // results below 0 or above 1, which the setters clamp.
    return (rect.FromScreen(screen_point) - box.min) / glm::max(box.Size(), 1.0f);
}

void SetAnchors(Rect& rect, int axis, float min, float max) {
    Anchoring anchoring = rect.GetAnchoring();
    anchoring.anchor_min[axis] = min;
    anchoring.anchor_max[axis] = max;
    rect.SetAnchoring(anchoring);
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) changed.Emit(value_);
}

void Slider::SetValueSilently(float value) {
    // A clamp would let NaN through. Rounding comes first, so the range has the last word: with a
    // maximum of 2.5, 2.7 rounds to 3 and ends as 2.5.
    value_ = std::isnan(value) ? min_ : std::clamp(whole_numbers_ ? std::round(value) : value, min_, max_);
    if (fill_) {
        SetAnchors(*fill_, 0, 0, Fraction());
        fill_->Object().SetActive(Fraction() > 0);
    }
    if (handle_) SetAnchors(*handle_, 0, Fraction(), Fraction());
}

void Slider::SetRange(float min, float max, bool whole_numbers) {
    min_ = min;
    // A maximum below the minimum leaves a range of one value, for which Fraction gives 0.
    max_ = std::max(min, max);
    whole_numbers_ = whole_numbers;
    SetValue(value_);
}

float Slider::Fraction() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetParts(Rect* fill, Rect* handle) {
    fill_ = fill;
    handle_ = handle;
    SetValueSilently(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    // The handle's anchors refer to its parent, so the pointer is measured there too. A handle
    // must therefore have a parent.
    Rect& track = handle_ ? Rect::Of(*handle_->Object().Parent()) : GetRect();
    SetValue(Lerp(min_, max_, FractionIn(track, event.position).x));
}

void Scrollbar::SetValue(float value) {
    if (Clamp01(value) == value_) return;
    value_ = Clamp01(value);
    PlaceHandle();
    changed.Emit(value_);
}

void Scrollbar::SetHandle(Rect& handle) {
    handle_ = handle;
    PlaceHandle();
}

void Scrollbar::SetVisibleShare(float share) {
    constexpr float kShortestHandle = 0.08f;
    share = std::clamp(share, kShortestHandle, 1.0f);
    if (std::exchange(share_, share) != share) PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!handle_) return;
    // A share of 0.25 at value 0.5 puts the handle from 0.375 to 0.625, and at value 1 its top
    // meets the bar's top.
    const float bottom = value_ * (1 - share_);
    SetAnchors(*handle_, 1, bottom, bottom + share_);
    handle_->Object().SetActive(share_ < 1);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The inverse of PlaceHandle for the handle's middle: with a share of 0.25, a pointer at 0.5
    // gives 0.375 / 0.75 = 0.5. A full share would divide by zero.
    if (IsUsable() && share_ < 1)
        SetValue((FractionIn(GetRect(), event.position).y - share_ / 2) / (1 - share_));
}

}  // namespace spinwright::ui

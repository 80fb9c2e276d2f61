#pragma once

#include "engine/ui/control.h"

namespace spinwright::ui {

// A value in a range, from left to right. Disabled, it ignores the pointer and serves as a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Slider() { sinks = false; }

    float Value() const { return value_; }
    // Keeps it in the range, and runs the handlers when it changes.
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max, bool whole_numbers = false);
    // The value's place in the range, from 0 to 1.
    float Fraction() const;

    // The fill's right anchor and the handle's anchors follow the value across their parents.
    void SetParts(Rect* fill, Rect* handle);
    Rect* Fill() const { return fill_.Get(); }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> changed;

private:
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_numbers_ = false;
    Ref<Rect> fill_;
    Ref<Rect> handle_;
};

// An upright bar whose value runs from 1 at the top of a list to 0 at its bottom.
class Scrollbar final : public Control, public DragHandler {
public:
    Scrollbar() { sinks = false; }

    float Value() const { return value_; }
    // Runs the handlers when the value changes.
    void SetValue(float value);
    void SetHandle(Rect& handle);
    // The part of the list that is in view. The handle hides when that is all of it.
    void SetVisibleShare(float share);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> changed;

private:
    void PlaceHandle();

    float value_ = 1;
    float share_ = 1;
    Ref<Rect> handle_;
};

}  // namespace spinwright::ui

#pragma once

#include "engine/core/math.h"

namespace spinwright::ui {

// Screen points.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 press_position{0};
};

// For components. A press goes to the nearest object with such handlers on or above the widget that was hit.
// An object with a handler can be hit in its rectangle even if it shows nothing.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // At the release, wherever it is, or when a list takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The held pointer has left the object.
    virtual void OnPointerExit(const PointerEvent&) {}
    // After OnPointerUp, for a release on the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// The nearest of these gets a press that has started to move, and the wheel.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace spinwright::ui

#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace spinwright::ui {

// A widget that the player works. With everything below it, it is drawn sunken while it is pressed and
// dimmed while it is unusable; its object's own scale and colours stay as they are.
class Control : public Widget, public PointerHandler {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and not in a canvas group that is not.
    bool IsUsable() const;
    // From 0 at rest to 1 when fully pressed.
    float Pressure() const { return pressure_; }

    void OnPointerDown(const PointerEvent&) override { pressed_ = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerExit(const PointerEvent&) override { pressed_ = false; }

    bool sinks = true;
    bool dims = true;
    // How far outside its rectangle it can still be hit.
    Vec2 reach{0};

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    float pressure_ = 0;
};

class Button final : public Control {
public:
    void OnPointerClick(const PointerEvent&) override;

    Signal<> clicked;
};

}  // namespace spinwright::ui

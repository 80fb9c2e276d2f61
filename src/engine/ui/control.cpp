/*
 * Eases a control's pressure towards its pressed state and lets clicks through only while it is
 * usable.
 */
#include "engine/ui/control.h"

#include "engine/core/game_time.h"
#include "engine/ui/canvas.h"

namespace spinwright::ui {

bool Control::IsUsable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable_;
}

void Control::OnFrame() {
    constexpr float kSinkSeconds = 0.04f;
    constexpr float kRiseSeconds = 0.12f;
    if (!pressed_ && pressure_ == 0) return;
    // A frame of 0.02 s adds a half while pressed and takes off a sixth after release.
    pressure_ = Clamp01(pressure_ + GameTime::Delta() / (pressed_ ? kSinkSeconds : -kRiseSeconds));
}

void Control::OnDisable() {
    // Otherwise a control disabled in mid-press would come back sunken.
    pressed_ = false;
    pressure_ = 0;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) clicked.Emit();
}

}  // namespace spinwright::ui

#pragma once

#include "engine/ui/control.h"

namespace spinwright::ui {

class ToggleGroup;

class Toggle final : public Control {
public:
    bool IsOn() const { return on_; }
    // Runs the handlers when the value changes: first those of the group's toggle that goes off.
    void SetOn(bool on);
    // Runs no handlers.
    void SetOnSilently(bool on);

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    // Calls `look` now and at every change, silent ones too. Clearing `changed` leaves it.
    void AddLook(std::function<void(bool on)> look);
    void ShowWhenOn(SceneObject& object);

    // A tap on the toggle that is on in a group leaves it on and runs its handlers again.
    void OnPointerClick(const PointerEvent&) override;

    Signal<bool> changed;

private:
    void Switch(bool on, bool notify);

    bool on_ = false;
    Ref<ToggleGroup> group_;
    Signal<bool> looks_;
};

// At most one of its toggles is on.
class ToggleGroup final : public Component {
public:
    // The toggle that is on, or null.
    Toggle* Selected() const;

    // Lets a tap switch the selected toggle off. Code always may.
    bool allow_switch_off = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace spinwright::ui

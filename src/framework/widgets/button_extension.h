#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace spinwright {

// A button that tells a click, a double click and a long press apart.
class ButtonExtension : public Component, public ui::PointerHandler {
public:
    void OnPointerDown(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override { isDown = false; }
    void OnPointerExit(const ui::PointerEvent&) override { isDown = isPress = false; }
    void OnPointerClick(const ui::PointerEvent&) override;

    float pressDurationTime = 1;
    // Otherwise a long press fires every frame.
    bool responseOnceByPress = false;
    // Clicks are collected for this long after the first.
    float doubleClickIntervalTime = 0.5f;
    Signal<> onClick, onDoubleClick, onPress;

private:
    void OnFrame() override;

    bool isDown = false;
    bool isPress = false;
    float downTime = 0;
    float clickIntervalTime = 0;
    int clickTimes = 0;
};

}  // namespace spinwright

/*
 * Sorts pointer input into three signals. The pointer handlers only record state, while the frame
 * step measures time and emits.
 */
#include "framework/widgets/button_extension.h"

#include "engine/core/game_time.h"

namespace spinwright {

void ButtonExtension::OnPointerDown(const ui::PointerEvent&) {
    downTime = 0;
    isDown = true;
}

void ButtonExtension::OnPointerClick(const ui::PointerEvent&) {
    // The release that ends a long press is no click.
    if (!std::exchange(isPress, false)) ++clickTimes;
}

void ButtonExtension::OnFrame() {
    if (isDown) {
        if (responseOnceByPress && isPress) return;
        downTime += GameTime::Delta();
        if (downTime > pressDurationTime) {
            isPress = true;
            onPress.Emit();
        }
    }
    // A single click is reported only once the interval has run out; two or more clicks within it
    // give one double click.
    if (clickTimes == 0) return;
    clickIntervalTime += GameTime::Delta();
    if (clickIntervalTime < doubleClickIntervalTime) return;
    clickIntervalTime = 0;
    (std::exchange(clickTimes, 0) == 1 ? onClick : onDoubleClick).Emit();
}

}  // namespace spinwright

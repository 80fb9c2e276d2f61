#pragma once

#include "battle/launch/launch_radar.h"
#include "framework/views/screen.h"

namespace spinwright {

// Shows the launch radar during a drag, and keeps the battle's launch buff up to date with it.
class AppendAttributeView : public ViewClass {
public:
    // Set by the launch state while a drag that began over the floor is held.
    bool IsOn = false;
    LaunchRadar radar;
    Ref<ui::CanvasGroup> canvasGroup;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Draw(const GyroAttribute& buff) const;

    bool wasOn = false;
};

void BuildAppendAttributeView(ui::Builder& screen);
// Says how to launch.
void BuildLancherTipView(ui::Builder& screen);

}  // namespace spinwright

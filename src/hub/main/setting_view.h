#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// Volumes, frame rate, and the way back into the tutorial.
class SettingView : public ViewClass {
public:
    Ref<ui::Slider> MusicSlider, EffectSlider;
    Ref<ui::Text> FrameRateText;
    Ref<ui::Button> LanguageLeftBtn, LanguageRightBtn, QualityLeftBtn, QualityRightBtn;
    Ref<ui::Button> ResetBtn, ServiceBtn, NoviceBtn, CloseBtn;
    // What the buttons of the features still to come say.
    static constexpr const char* tipStr = "尚未开放功能";

private:
    void OnCreate() override;
    void OnEnable() override;
    void SwitchFrameRate();
    void Leave();
};

void BuildSettingView(ui::Builder& screen);

}  // namespace spinwright

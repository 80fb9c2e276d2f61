#pragma once

#include <string>

#include "framework/shell/guide.h"
#include "hub/tutorial/guide_controller.h"

namespace spinwright {

// One step of the tutorial, on a child of the overlay's "Steps". It is active while it runs.
class GuideStep final : public Component {
public:
    void Excute(GuideController& controller, ui::Canvas& canvas);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    std::string EventName;
    GuideStepName StepName{};
    // A press anywhere hides the overlay, and the step waits for its screen to report it.
    bool CanPause = false;
    // A press anywhere advances, once the hole has come to rest.
    bool CanSkip = false;
    Ref<ui::Rect> target;
    GuideType guideType = GuideType::Rect;
    float scale = 1, scaleTime = 1;
    TranslateType translateType = TranslateType::Direct;
    float transTime = 1;
    // The frame around the hole.
    Ref<ui::Rect> guideTipPos;
    float delayTime = 0;
    Ref<GuideController> guideController;

private:
    void OnEnable() override { is_new_ = true; }
    void OnFrame() override;
    void OnLateFrame() override;

    // The press that ended the step before must not count for this one too.
    bool is_new_ = false;
};

}  // namespace spinwright

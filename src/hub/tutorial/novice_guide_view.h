#pragma once

#include <vector>

#include "framework/views/screen.h"
#include "hub/tutorial/guide_step.h"

namespace spinwright {

// The tutorial's overlay. It walks through the children of "Steps", and survives scene switches, hidden.
class NoviceGuideView : public ViewClass {
public:
    // The live overlay, if there is one.
    static Ref<NoviceGuideView>& _instance();

    // These advance only when the running step goes by that name.
    void NextStep(GuideStepName stepName);
    void NextStep(const std::string& eventName);
    // Starts that step after its delay, unless another start is pending.
    void ExcuteStep(int index);
    // For a player who is in the hub again: goes back to the latest step that begins there.
    void ResumeInHub();
    void Show();
    // Closes the overlay and leaves its hole wide open.
    void Hide();
    void HideAllSteps();

    GuideStep& CurrentStep() const { return *_guideSteps.at(currentStep); }
    ui::Canvas& CurrentCanvas();

    // Raised after the last step.
    Signal<> onFinshGuide;
    // Holds the card and the hand, which all steps share.
    Ref<SceneObject> TipPanel;
    // Keeps the player from leaving the hub before the first step.
    Ref<SceneObject> curtain;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Excute();
    void Advance();

    Ref<GuideController> guideController;
    std::vector<Ref<GuideStep>> _guideSteps;
    Ref<ui::Canvas> canvas;
    int currentStep = 0, tempStep = 0;
    bool isExcuting = false;
};

void BuildNoviceGuideView(ui::Builder& screen);

}  // namespace spinwright

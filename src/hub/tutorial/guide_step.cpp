/*
 * Runs one tutorial step: Excute aims the hole at the target, and later presses pause or advance
 * the overlay.
 */
#include "hub/tutorial/guide_step.h"

#include "engine/input/input.h"
#include "hub/tutorial/novice_guide_view.h"

namespace spinwright {

void GuideStep::Excute(GuideController& controller, ui::Canvas& canvas) {
    guideController = controller;
    Show();
    controller.Guide(canvas, target.Get(), guideType, scale, scaleTime, translateType, transTime);
    guideTipPos->SetSize(target->Size());
}

void GuideStep::OnFrame() {
    if (is_new_ || !guideController || !Input::GetPointer().went_down) return;
    auto& overlay = *Object().GetInParents<NoviceGuideView>();
    // CanPause wins when both flags are set.
    if (CanPause) {
        overlay.HideAllSteps();
        overlay.Hide();
    } else if (CanSkip && guideController->CanNext()) {
        overlay.NextStep(StepName);
    }
}

void GuideStep::OnLateFrame() {
    // Cleared only after OnFrame, so presses in the step's first frame are ignored.
    is_new_ = false;
    if (guideController) guideTipPos->SetAnchoredPosition(Vec2(guideController->Center()));
}

}  // namespace spinwright

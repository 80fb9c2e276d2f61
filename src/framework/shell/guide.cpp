/*
 * Passes tutorial events to the overlay through Seams while the tutorial runs, and turns features
 * away with a toast.
 */
#include "framework/shell/guide.h"

#include "framework/core/seams.h"
#include "framework/dialogs/dialog_control.h"

namespace spinwright::Guide {

void ReportStep(GuideStepName step) {
    if (GuideConst::IsGuide) Seams::Get().guide_step_done(step);
}

void ShowOverlay() {
    if (GuideConst::IsGuide) Seams::Get().show_guide();
}

bool RefuseFeature() {
    if (GuideConst::IsGuide) DialogControl::Instance().CreateToast("新手引导期间无法使用该功能!");
    // Returns the flag itself, so false means that no toast was shown.
    return GuideConst::IsGuide;
}

}  // namespace spinwright::Guide

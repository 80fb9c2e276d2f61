/*
 * Registers the three tutorial views under their names and routes two calls of the shell to the
 * overlay. The overlay is looked up at the time of the call, so with none alive the call does
 * nothing.
 */
#include "hub/tutorial/register.h"

#include "framework/core/seams.h"
#include "hub/tutorial/beginner_view.h"
#include "hub/tutorial/novice_guide_view.h"
#include "hub/tutorial/offer_view.h"

namespace spinwright {

void RegisterTutorial() {
    RegisterView(ResPath::GUIDE_UI_RES, UIViewName::UI_START_NOVICE_GUIDE_TIP_VIEW,
                 BuildStartNoviceGuideTipView);
    RegisterView(ResPath::GUIDE_UI_RES, UIViewName::UI_NOVICE_GUIDE_VIEW, BuildNoviceGuideView);
    RegisterView(ResPath::GUIDE_UI_RES, UIViewName::UI_BEGINNER_VIEW, BuildBeginnerView);

    Seams::Get().guide_step_done = [](GuideStepName step) {
        if (const auto overlay = NoviceGuideView::_instance()) overlay->NextStep(step);
    };
    Seams::Get().show_guide = [] {
        if (const auto overlay = NoviceGuideView::_instance()) overlay->Show();
    };
}

}  // namespace spinwright

#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// Asks whether to start the tutorial. It shows nothing but the dialog.
class StartNoviceGuideTipView : public ViewClass {
public:
    void OnBtnEnterClick();
    void OnBtnSkipClick();
    // Ends the tutorial, finished or declined, by loading the hub afresh.
    static void OnFinishAction();

private:
    void OnEnable() override;
};

void BuildStartNoviceGuideTipView(ui::Builder& screen);

}  // namespace spinwright

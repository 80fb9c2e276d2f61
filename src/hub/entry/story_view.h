#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// Types the story out, and leads to the offer of the tutorial.
class StoryView : public ViewClass {
public:
    // Goes on to the offer, and lets the story come again.
    void NoviceAction();

    Ref<ui::Button> SkipBtn;
    Ref<ui::Text> storyText;
    Ref<ui::CanvasGroup> MCanvasGroup;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Animation typing_;
};

void BuildStoryView(ui::Builder& screen);

}  // namespace spinwright

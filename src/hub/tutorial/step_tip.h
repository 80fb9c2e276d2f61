#pragma once

#include "art/kit/builder.h"
#include "hub/tutorial/guide_step.h"
#include "hub/tutorial/lessons.h"

namespace spinwright {

// Keeps the target of the step on its object over the widgets that the lesson is about, whatever the shape of
// the screen, and puts the overlay's card and hand beside them.
class StepTip final : public Component {
public:
    StepTip(Lesson lesson, std::string progress)
        : lesson_(std::move(lesson)), progress_(std::move(progress)) {}

private:
    void OnEnable() override;
    void OnLateFrame() override;
    int FrameOrder() const override { return -1; }

    // Picks the cue and moves the target; says whether it has moved.
    bool Aim();
    void ShowCard(const ui::Builder& card, const Cue& cue) const;
    void ShowHand(SceneObject& hand) const;
    GuideStep& Step() const { return Object().Require<GuideStep>(); }

    Lesson lesson_;
    std::string progress_;
    // Null while none of the lesson's cues has its widgets on the screen.
    const Cue* cue_ = nullptr;
    Box2 hole_;
    float age_ = 0;
    bool has_moved_ = false;
};

// The card and the hand.
void BuildTipPanel(const ui::Builder& panel);

}  // namespace spinwright

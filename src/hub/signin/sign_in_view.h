#pragma once

#include "data/records/progress.h"
#include "framework/views/screen.h"
#include "hub/widgets/prop_dialog.h"

namespace spinwright {

// The calendar of the week's seven gifts.
class SignInView : public ViewClass {
public:
    // Makes a day's cell show the beginner's gift instead.
    void ShowBeginnerGift(SceneObject& cell) const;

    Ref<ui::Button> GetRewardBtn, CloseBtn, AwardPanel;
    // Its children are the days, in order.
    Ref<SceneObject> DayGroup;
    Ref<ui::Text> WeeksOrdersText;
    Ref<ui::Image> award_icon;
    Ref<ui::Text> award_text;
    PropDialog dialog;
    std::shared_ptr<Sprite> beginnerIcon;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void DrawDay(SceneObject& cell) const;
    void ShowDetails(const GiftInfo& gift) const;
    void Claim();
    void Grant(const GiftInfo& gift) const;
    void ShowAward(const std::string& text, Color color) const;
};

void BuildSignInView(ui::Builder& screen);

}  // namespace spinwright

/*
 * Declares the screen of tips; BuildBeginnerView sets its public lists and widgets, and the
 * private part tracks the page on show.
 */
#pragma once

#include <vector>

#include "framework/views/screen.h"

namespace spinwright {

// Pages of tips about one scene, chosen by SET_BEGINNER_MESSAGE.
class BeginnerView : public ViewClass {
public:
    struct Page {
        std::string picture, caption;
    };

    std::vector<Page> mainTip, battleTip, generateTip;
    Ref<ui::Image> showImage;
    Ref<ui::Text> caption;
    Ref<ui::Button> nextBtn, lastBtn, CloseBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void SetMessage(AllEnum::BeginnerMessage message);
    void ShowPage(int index);

    // A copy of the chosen list, replaced whole by SetMessage.
    std::vector<Page> currentGroup;
    // ShowPage keeps it within currentGroup.
    int currentIndex = 0;
};

void BuildBeginnerView(ui::Builder& screen);

}  // namespace spinwright

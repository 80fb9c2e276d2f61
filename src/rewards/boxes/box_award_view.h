#pragma once

#include "framework/views/screen.h"
#include "rewards/boxes/box_info.h"
#include "rewards/loot/probability.h"

namespace spinwright {

// The box panel. It offers a video for a locked box, and draws, pays and shows the prize of an opened one.
class BoxAwardView : public ViewClass {
public:
    // What the video earns.
    void UnLockBox();

    Ref<SceneObject> showBoxPanel;
    Ref<ui::Text> boxName, boxIntroduce, boxUnLockTime;
    Ref<ui::Button> closeBtn, openButton, lookAdButton;
    // A slot with a model for each kind, from the common one up.
    std::array<Ref<SceneObject>, 4> boxModels;

    // The prize part, and what grows in it.
    Ref<SceneObject> showAwardPanel, prize;
    Ref<ui::Image> PropBgImage, propIcon, rays;
    Ref<ui::Text> propName, propKind, goldCount;
    Ref<ui::Button> closeAwardBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reset();
    void CloseView();
    void ShowTreasureBoxPanel(const HeldBox& box);
    void OpenTreasureBox(const HeldBox& box);
    // False when no design of the rolled rarity is left.
    bool GetDesign(const PropProbability& chances);
    void GetSkin(const PropProbability& chances);
    void ShowProp(const PropInfoBase& prop, const char* kind);
    void PayGold(const TreasureBoxBaseInfo& row);
    void PopIn();

    HeldBox currentBoxInfo;
};

void BuildBoxAwardView(ui::Builder& screen);

}  // namespace spinwright

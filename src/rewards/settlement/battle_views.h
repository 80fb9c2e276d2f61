#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// Shown during the fight: who is blue and who is orange.
class BattleView : public ViewClass {
public:
    void ExitBattle();

    Ref<ui::Button> skipBtn;
    Ref<ui::Text> player_name, enemy_name;

private:
    void OnEnable() override;
};

// The banner of victory or defeat. A tap anywhere leads on to the settlement.
class VFTipView : public ViewClass {
public:
    // Fades a text in and out, and then closes.
    void ShowDialog(const std::string& text);

    Ref<SceneObject> victoryPanel, failurePanel;
    Ref<ui::CanvasGroup> WinnerDailog;
    Ref<ui::Text> InfoText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ShowResult(bool has_won);
};

// A screen that any tap hides.
class TipView : public ViewClass {
    void OnFrame() override;
};

void BuildBattleView(ui::Builder& screen);
void BuildVFTipView(ui::Builder& screen);

}  // namespace spinwright

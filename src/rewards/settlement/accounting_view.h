#pragma once

#include "battle/lineup/line_up.h"
#include "framework/views/screen.h"

namespace spinwright {

using IAccountingView = IWidgetView;

// The settlement. Each opening pays for the battle just fought: coins, wear, a box and the ladder score.
class AccountingView : public WidgetView<IAccountingView> {
public:
    // The box that a video earns after a loss.
    void GetAward();

    // By kind, from Common to Legend.
    std::array<Ref<SceneObject>, 4> BoxModels;
    // By slot, each with "Slider", "value", "reduce" and "name".
    std::array<Ref<SceneObject>, kLineUpSlots> DSliders;
    Ref<SceneObject> UserInfoGo, winGo, failGo, BoxImage;
    Ref<ui::Button> LookAdBtn;
    Ref<ui::Image> HeadIcon;
    Ref<ui::Text> RankText, timeMiao, getCoinText;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;
    void OnViewDisable() override;

    void OnInit();
    void SettleLadder();
    void SettleBrawl();
    void GetCoin(int base);
    // Wears the gyros of the first so many slots, and says whether any is worn out.
    bool UpdateDurability(int slots);
    void CreateTreasureBox();
    void SaveAndUpload() const;

    // Whether this settlement has granted or refused its box.
    bool haveBox = false;
    std::vector<int> worn_ids_;
};

class AccountingControl : public ViewBaseControl<IAccountingView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
};

// The coins that a battle of that many seconds pays on top of its mode's base.
int RollTimeBonus(float seconds);

void BuildAccountingView(ui::Builder& screen);

}  // namespace spinwright

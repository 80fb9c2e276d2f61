/*
 * Splits the player's card into a view that holds the widgets and a control that decides what they
 * show. The control reaches the view only through IUserInfoView, and the view creates its control
 * in OnViewAwake. BuildUserInfoView must have filled the view's public fields before these methods
 * use them.
 */
#pragma once

#include "data/sync/user_temp_info.h"
#include "framework/views/screen.h"
#include "framework/widgets/change_name_panel.h"

namespace spinwright {

class IUserInfoView : public IWidgetView {
public:
    virtual void UpdateUserBaseInfo(const UserInfo& profile) = 0;
    virtual SceneObject& GetGyroStand(AllEnum::BattleGyroType stand) = 0;
    virtual void UpdateUserBattleInfo(const UserTempInfo& player) = 0;
    virtual ChangeNamePanel& GetChangeDialog() = 0;

protected:
    // Protected and not virtual, so a view can't be deleted through this interface.
    ~IUserInfoView() = default;
};

// The player's own card and line-up.
class UserInfoView : public WidgetView<IUserInfoView> {
public:
    void UpdateUserBaseInfo(const UserInfo& profile) override;
    SceneObject& GetGyroStand(AllEnum::BattleGyroType stand) override {
        // Stands are numbered from 1: GyroMain gives index 0. A value outside the three makes at()
        // throw instead of reading past the array.
        return *GyroPosList.at(static_cast<int>(stand) - 1);
    }
    void UpdateUserBattleInfo(const UserTempInfo& player) override;
    ChangeNamePanel& GetChangeDialog() override { return *change_dialog; }

    Ref<ui::Text> NickName, FightManifestoText, RankScore, RankSliderText, MaxScoreText, LoginDayText,
        LadderText;
    // The brawl's results.
    Ref<ui::Text> ScreenHeightText;
    Ref<ui::Image> HeadIcon, RankIcon;
    Ref<ui::Slider> RankSlider;
    // The main stand, then the two vice stands.
    std::array<Ref<SceneObject>, 3> GyroPosList;
    Ref<ChangeNamePanel> change_dialog;

private:
    void OnViewAwake() override;
};

class UserInfoViewControl : public ViewBaseControl<IUserInfoView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;

private:
    void Fill(const UserTempInfo& player);
    void ShowGyro(AllEnum::BattleGyroType stand, int gyro_id);
    // change is a member function, so one method serves both edits.
    void Ask(const std::string& title, bool (UserInfoViewControl::*change)(const std::string&));
    bool ChangeNickName(const std::string& text);
    bool ChangeFightManifesto(const std::string& text);
    void PublishProfile();
};

void BuildUserInfoView(ui::Builder& screen);

}  // namespace spinwright

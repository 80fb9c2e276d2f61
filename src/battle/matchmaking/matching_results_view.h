/*
 * Declares the screen that compares two line-ups, split into an interface, the view that owns the
 * widgets and a control that drives it. The control reaches the view only through the interface
 * and decides the order of the calls.
 */
#pragma once

#include "battle/lineup/line_up.h"
#include "battle/lineup/user_base_info_panel.h"
#include "framework/views/screen.h"
#include "making/widgets/radar_controller.h"

namespace spinwright {

class IMatchingResultsView : public IWidgetView {
public:
    virtual void UpdateUserBaseInfo(const UserTempInfo& player) = 0;
    virtual void UpdateEnemyBaseInfo(const UserTempInfo& enemy) = 0;
    virtual void UpdateUserGyroList() = 0;
    virtual void UpdateEnemyGyroList() = 0;
    // Call this before the two list updates: they add models and switch slots on, but never remove
    // or hide what was there.
    virtual void ClearGyroList() = 0;
};

// Both players' cards and whole line-ups, whatever the mode.
class MatchingResultsView : public WidgetView<IMatchingResultsView> {
public:
    void UpdateUserBaseInfo(const UserTempInfo& player) override { UserInfoPanel->OnInit(player); }
    void UpdateEnemyBaseInfo(const UserTempInfo& enemy) override { EnemyInfoPanel->OnInit(enemy); }
    void UpdateUserGyroList() override;
    void UpdateEnemyGyroList() override;
    void ClearGyroList() override;

    Ref<UserBaseInfoPanel> UserInfoPanel, EnemyInfoPanel;
    std::array<Ref<ui::Toggle>, kLineUpSlots> UserGyroTogs, EnemyGyroTogs;
    Ref<SceneObject> ShowUserGyroPos;
    // Only the player's radar is kept here; each enemy slot has its own, found by name.
    Ref<RadarController> UserGyroRadar;

private:
    void OnViewAwake() override;
    // Puts a model under the holder's "ShowPos", and the name in its "Text" if it has one.
    void ShowGyro(SceneObject& holder, const std::shared_ptr<UserGyroInfo>& gyro, float size);

    std::vector<Ref<SceneObject>> GyroList;
};

class MatchingResultsControl : public ViewBaseControl<IMatchingResultsView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;
};

void BuildMatchingResultsView(ui::Builder& screen);

}  // namespace spinwright

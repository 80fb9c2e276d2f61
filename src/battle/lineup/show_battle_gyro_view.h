#pragma once

#include "battle/lineup/line_up.h"
#include "battle/lineup/user_base_info_panel.h"
#include "framework/views/screen.h"

namespace spinwright {

// Canvas units to a unit of a gyro, under a stand's "ShowPos".
inline constexpr float kStandGyroSize = 133;

class IShowBattleGyroView : public IWidgetView {
public:
    virtual void UpdateUserBaseInfo(const UserTempInfo& player) = 0;
    // The stand's toggle; null for no stand.
    virtual SceneObject* GetGyroItem(AllEnum::BattleGyroType stand) = 0;
    virtual void SetTogsActive(bool on) = 0;
};

// The stands screen: the player's card, and a toggle over each of the line-up's three stands.
class ShowBattleGyroView : public WidgetView<IShowBattleGyroView> {
public:
    void UpdateUserBaseInfo(const UserTempInfo& player) override { UserBasePanel->OnInit(player); }
    SceneObject* GetGyroItem(AllEnum::BattleGyroType stand) override;
    void SetTogsActive(bool on) override;

    Ref<UserBaseInfoPanel> UserBasePanel;
    std::array<Ref<ui::Toggle>, kLineUpSlots> GyroItems;

private:
    void OnViewAwake() override;
};

class ShowBattleGyroControl : public ViewBaseControl<IShowBattleGyroView> {
public:
    using Stand = AllEnum::BattleGyroType;
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;
    void OnViewControlDisable() override;

    // Writes all three slots, and their server keys, from what the stands show.
    void SaveSelectAllInfo();

private:
    void SelectStand(Stand stand);
    void CancleSelect();
    void SelectDefaultGyro();
    void SelectBattleGyro(const std::shared_ptr<UserGyroInfo>& gyro);
    void UpdateBattleGyro(Stand stand, int gyro_id);
    void ExcludeExistGyro(Stand stand, int gyro_id);
    SceneObject& ShowPosOf(Stand stand) const { return GetInterface().GetGyroItem(stand)->Child("ShowPos"); }

    // The stand that the picker will fill.
    Stand CurrentSelectStand = Stand::Null;
    bool is_open_ = false;
};

void BuildShowBattleGyroView(ui::Builder& screen);

}  // namespace spinwright

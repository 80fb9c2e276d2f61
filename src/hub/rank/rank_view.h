#pragma once

#include "data/sync/user_temp_info.h"
#include "framework/views/screen.h"
#include "making/widgets/radar_controller.h"

namespace spinwright {

class RankControl;

// One player's row.
class RankItemInfo : public Component {
public:
    void Show(RankControl& control, std::shared_ptr<UserTempInfo> player);

    // The backgrounds of the first three ranks.
    std::array<Ref<SceneObject>, 3> RankBg;
    Ref<ui::Image> HeadIcon;
    Ref<ui::Text> RankText, ScoreText, NickNameText, FightManifestoText, TotalFieldText;
    Ref<ui::Button> ShowGyroAction;

private:
    void OnCreate() override;
    void OnEnable() override { ShowBackground(0); }
    void ShowBackground(int rank) const;
    void FetchGyro();

    Ref<RankControl> _Control;
    std::shared_ptr<UserTempInfo> mInfo;
};

// The pop-up with a listed player's main gyro.
class GyroInfoDialog : public Component {
public:
    // It opens empty for no gyro.
    void ShowView(const std::shared_ptr<UserGyroInfo>& gyro);

    Ref<RadarController> mRadarController;
    Ref<ui::Button> CloseBtn;
    Ref<SceneObject> ShowPos;
    Ref<ui::Text> GyroNameText;

private:
    void OnCreate() override;
    void OnEnable() override;
};

class IRankView : public IWidgetView {
public:
    virtual void ScrollBarAddAction(const std::string& name, std::function<void(float)> action) = 0;
    virtual SceneObject& CreateItem() = 0;
    virtual SceneObject& GetUserInfoPanel() = 0;
    virtual void ShowGyroInfo(const std::shared_ptr<UserGyroInfo>& gyro) = 0;

protected:
    ~IRankView() = default;
};

// The ladder's best hundred, under the player's own row.
class RankView : public WidgetView<IRankView> {
public:
    void ScrollBarAddAction(const std::string& name, std::function<void(float)> action) override;
    SceneObject& CreateItem() override { return rows->AddCell(); }
    SceneObject& GetUserInfoPanel() override { return *UserInfoPanel; }
    void ShowGyroInfo(const std::shared_ptr<UserGyroInfo>& gyro) override { mGyroInfoDialog->ShowView(gyro); }
    // Loads the hub afresh, whose camera may have moved in on the rank board.
    void CloseView() override;

    Ref<ui::List> rows;
    Ref<SceneObject> UserInfoPanel;
    Ref<GyroInfoDialog> mGyroInfoDialog;

private:
    void OnViewAwake() override;
};

void BuildRankView(ui::Builder& screen);

}  // namespace spinwright

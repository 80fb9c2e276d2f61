#pragma once

#include "framework/views/screen.h"

namespace spinwright {

class UserTempInfo;

// The player's emblem and nickname, their gold and their boxes.
class TopBarView : public ViewClass {
public:
    Ref<ui::Button> UserInfoBtn;
    Ref<ui::Image> HeadIcon;
    Ref<ui::Text> NickName, GoldCountText, BoxNumber;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateUserInfo();
    void UpdateGold();
    void UpdateBoxNumber();

    std::shared_ptr<UserTempInfo> mTempInfo;
};

void BuildTopBarView(ui::Builder& screen);

}  // namespace spinwright

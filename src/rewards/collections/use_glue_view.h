#pragma once

#include "data/records/user_gyro_info.h"
#include "framework/views/screen.h"

namespace spinwright {

// Repairs the gyro GameData::CurrentSelectFixGyroID with one glue, and gives a glue for a video.
class UseGlueView : public ViewClass {
public:
    // What the video earns.
    void UserGetGlue();

    // One for each kind of glue, in the order of the ids from 1.
    std::array<Ref<ui::Toggle>, 3> togs;
    Ref<ui::Button> FixButton, CloseButton, LookAdButton;

private:
    static constexpr int kNone = -1;

    void OnCreate() override;
    void OnEnable() override;
    void UpdateGlueList() const;
    void FixGyroBtn();
    void SaveToServer() const;

    std::shared_ptr<UserGyroInfo> currentFixGyro;
    int currentSelectGlueId = kNone;
};

void BuildUseGlueView(ui::Builder& screen);

}  // namespace spinwright

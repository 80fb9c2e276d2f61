#pragma once

#include "data/records/user_gyro_info.h"
#include "framework/views/screen.h"

namespace spinwright {

// A card with a gyro's model and name. The model goes when the card is hidden.
class GyroItem : public Component {
public:
    void ShowGyro(const std::shared_ptr<UserGyroInfo>& gyro) const;

    Ref<SceneObject> Parent;
    Ref<ui::Text> NameText;

private:
    void OnDisable() override { Parent->DestroyChildren(); }
};

// Trades a gyro, after a video, for one of the skin of each of its parts.
class RecycleView : public ViewClass {
public:
    // Call this before showing the screen.
    void SetGyroInfo(std::shared_ptr<UserGyroInfo> gyro);
    void RecycleGyro();

    Ref<ui::Button> tipBtn, ConfirmBtn, CloseBtn;
    Ref<GyroItem> card;

private:
    void OnCreate() override;
    void OnDisable() override { gyroInfo = nullptr; }

    std::shared_ptr<UserGyroInfo> gyroInfo;
};

void BuildRecycleView(ui::Builder& screen);

}  // namespace spinwright

#pragma once

#include "framework/views/screen.h"

namespace spinwright {

struct VesionMsg;

// The store that a build is made for.
enum class OrignUrl { TapTap, HaoYouKuaiBao, YingYongBao, AppStore };

// Offers the newer version that the manifest names. A forced update has no close button.
class CheckView : public ViewClass {
public:
    Ref<ui::Text> VersionText, IntroduceText;
    Ref<ui::Button> ConfirmBtn, CloseBtn;
    spinwright::OrignUrl OrignUrl = OrignUrl::TapTap;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OpenStore() const;

    std::shared_ptr<VesionMsg> mVesionMsg;
};

// Says that the game is offline.
class OffLineView : public ViewClass {
public:
    Ref<ui::Button> ExitBtn;

private:
    void OnFirstFrame() override {
        ExitBtn->clicked.Add([this] { Close(); });
    }
};

void BuildCheckView(ui::Builder& screen);
void BuildOffLineView(ui::Builder& screen);

}  // namespace spinwright

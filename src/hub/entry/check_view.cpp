/*
 * Fills the update dialog from the version message and sends the player to a store, and builds
 * that dialog and the offline one. Every time the update dialog is enabled it takes the message
 * anew and sets its texts and buttons by it; the store button then uses the message that was kept.
 */
#include "hub/entry/check_view.h"

#include "data/client/network_tool.h"
#include "data/client/version_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/game_data.h"
#include "platform/device.h"
#include "platform/log.h"

namespace spinwright {

void CheckView::OnCreate() {
    ConfirmBtn->clicked.Add([this] { OpenStore(); });
    CloseBtn->clicked.Add([this] {
        PlayClick();
        Close();
    });
}

void CheckView::OnEnable() {
    // No network and no message are treated alike: the number reads "--", the text reports a
    // connection error and the store button is hidden.
    mVesionMsg = NetworkTool::Instance().IsNetworkReachability() ? GameData::VesionMsg : nullptr;
    const std::string version = mVesionMsg ? mVesionMsg->Version : "--";
    const std::string number = version.substr(0, version.find('_'));
    VersionText->SetLiteral("更新版本号: " + number);
    IntroduceText->SetText(mVesionMsg ? mVesionMsg->Introduce : "网络连接异常");
    ConfirmBtn->SetActive(mVesionMsg != nullptr);
    // A version such as "1.4_Must" forces the update. Its number is "1.4", and the added
    // underscore lets the mark match at the very end as well as before a further part, while
    // "1.4_Mustard" does not match.
    CloseBtn->SetActive(!(version + "_").starts_with(number + "_Must_"));
}

// Needs mVesionMsg, which holds because the button that leads here is shown only with a message.
void CheckView::OpenStore() const {
    PlayClick();
    // The order must follow the OrignUrl enum, whose value is the index. A store added there but
    // not here makes at() throw.
    const std::array links = {mVesionMsg->Orgin_TapTap, mVesionMsg->Orgin_HaoYouKuaiBao,
                              mVesionMsg->Orgin_YingYongBao, mVesionMsg->Orgin_AppStore};
    const std::string& link = links.at(static_cast<std::size_t>(OrignUrl));
    Log::Info("跳转连接:{}", link);
    platform::Device::Current().OpenUrl(link);
}

void BuildCheckView(ui::Builder& screen) {
    auto& view = screen.Add<CheckView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    const ui::PopupParts popup =
        screen.Popup("DialogTrans", "发现新版本", {.height = 660}, [&](ui::Builder& body) {
            view.VersionText = body.Label("VersionText", "", ui::TopBand(0, 48), theme::kNumber);
            view.IntroduceText = body.Well("Notes", ui::Fill{.top = 64, .bottom = 116})
                                     .Label("IntroduceText", "", ui::Inset(24), theme::kParagraph);
            view.ConfirmBtn =
                body.Button("ConfirmBtn", "前往更新", ui::Bottom(0, 0, 360, 92), ui::Tone::Primary);
        });
    view.CloseBtn = popup.close;
}

void BuildOffLineView(ui::Builder& screen) {
    auto& view = screen.Add<OffLineView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    screen.Popup("Panel", "网络已断开", {.height = 420, .close = ""}, [&](ui::Builder& body) {
        body.Label("Text", "暂时连不上网络，请检查连接后再试。", ui::Fill{.bottom = 116});
        view.ExitBtn = body.Button("ExitBtn", "知道了", ui::Bottom(0, 0), ui::Tone::Primary);
    });
}

}  // namespace spinwright

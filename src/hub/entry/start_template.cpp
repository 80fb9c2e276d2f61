/*
 * Lays out the start screen: logo, start button, two corner links and two agreement dialogs. It
 * only creates widgets and stores them in StartView and DealDialog, which bind nearly all the
 * handlers later, so every reference must be filled by then. One dialog asks for consent before
 * the first game; the other shows the same terms again and offers to delete the save.
 */
#include "hub/entry/login_scene.h"
#include "hub/entry/start_view.h"
#include "platform/device.h"

namespace spinwright {
namespace {

// Both dialogs show this one text, so what a player accepts and what can be read later stay the
// same.
constexpr const char* kAgreement =
    "<color=#ffd873>保存在本机的内容</color>\n"
    "你的陀螺、材质、图纸、宝箱、金币和设置，以及一个随机生成的设备编号。\n\n"
    "<color=#ffd873>发送给游戏服务器的内容</color>\n"
    "设备编号、昵称与宣言、游戏进度和对战记录，还有本机的 IPv4 与 IPv6 地址、设备类型、屏幕尺寸和游戏版本。"
    "同一服务器上的玩家可以读取这些资料。\n\n"
    "没有另行设置时，服务器就运行在这台机器上。";

void BuildAgreement(StartView& view, const ui::Builder& dialog) {
    view.DealDialog = dialog.Object();
    auto& deal = dialog.Add<DealDialog>();
    dialog.Popup("Panel", "用户协议", {.height = 900, .close = ""}, [&](ui::Builder& body) {
        // The tick box below ends at 116 + 56 = 172, so 196 leaves a gap of 24 under the terms.
        body.Well("Terms", ui::Fill{.bottom = 196})
            .Label("Text", kAgreement, ui::Inset(24), theme::kParagraph);
        deal.AgreeTog = body.Check("AgreeTog", "我已阅读并同意", ui::Bottom(0, 116, 290, 56));
        deal.ConfirmBtn = body.Button("ConfirmBtn", "确定", ui::Bottom(0, 0, 360, 92), ui::Tone::Primary);
    });
    // A tap here puts the dialog away without consent. Being created last, the area would cover
    // the panel and take its taps if it were not moved down.
    deal.MaskBtn = dialog.TapArea("MaskBtn");
    // Over the backdrop and under the panel.
    deal.MaskBtn->Object().SetSiblingIndex(1);
}

// Here the terms are only for reading, so there is no tick box. StartView binds the delete button,
// and a tap on it starts the deletion at once, as the warning says.
void BuildAgreementReview(StartView& view, const ui::Builder& dialog) {
    view.DealBackDialog = dialog.Object();
    const ui::PopupParts popup = dialog.Popup("Panel", "用户协议", {.height = 1010}, [&](ui::Builder& body) {
        body.Well("Terms", ui::Fill{.bottom = 300})
            .Label("Text", kAgreement, ui::Inset(24), theme::kParagraph);
        body.Label("Warning",
                   "删除存档会立即清除本机和服务器上的陀螺、材质、图纸、宝箱与金币，然后退出游戏。"
                   "没有再次确认，也无法撤销。",
                   ui::BottomBand(110, 160, 12), theme::kBody.Left().Tinted(theme::kVermilion));
        view.DeleteBtn =
            body.Button("DeleteBtn", "删除存档", ui::Bottom(0, 0, 320, 84), ui::Tone::Quiet, "delete");
    });
    // The lambda holds the view by reference, which works because the view sits on the same screen
    // as this button.
    popup.close->clicked.Add([&view] { view.DealBackDialog->SetActive(false); });
}

}  // namespace

void BuildStartView(ui::Builder& screen) {
    auto& view = screen.Add<StartView>();
    view.mCanvasGroup = screen.Add<ui::CanvasGroup>();
    AddLogo(screen, ui::Top(0, 110, 700, 300));
    screen.Box("Shade", ui::BottomBand(0, 340), {.top = theme::kInk.WithAlpha(0), .bottom = theme::kInk});
    view.StartBtn = screen.Button("StartBtn", "开始游戏", ui::Bottom(0, 150, 440, 108), ui::Tone::Primary);
    view.DealBackBtn = screen.TapArea("DealBackBtn", ui::BottomRight(12, 12, 170, 80), [](ui::Builder& link) {
        link.Label("Text", "用户协议", ui::Center, theme::kSmall.Tinted(theme::kBrass));
    });
    // Looks like a plain version label, but StartView counts the taps on it to open the debug
    // tools.
    view.DebugBtn = screen.TapArea("DebugBtn", ui::BottomLeft(12, 12, 170, 80), [](ui::Builder& corner) {
        corner.Label("Text", "版本 " + platform::AppVersion(), ui::Center, theme::kCaption);
    });
    // Both groups come last, to lie over the buttons. They are built visible, and
    // StartView::OnEnable hides them.
    BuildAgreement(view, screen.Group("DealDialog"));
    BuildAgreementReview(view, screen.Group("DealBackDialog"));
}

}  // namespace spinwright

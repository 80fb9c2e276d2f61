#include "framework/dialogs/custom_dialog_view.h"

#include "engine/input/input.h"
#include "framework/dialogs/custom_dialog_difine.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {
namespace {

namespace dialog = CustomDialogDifine;

constexpr float kWidth = 620;
// The title, the buttons and the air around the text.
constexpr float kFrameHeight = 310;
constexpr float kLeastTextHeight = 90;

}  // namespace

void BuildDialogView(ui::Builder& screen) {
    auto& view = screen.Add<CustomDialogView>();
    // Over the tutorial's overlay too, or a failure there could never be answered.
    view.m_UILayer = AllEnum::UILayerType::UI_ToastView;
    const ui::PopupOptions options{.width = kWidth, .height = kFrameHeight, .close = "", .pop_in = false};
    const auto popup = screen.Popup("panel", "", options, [&](ui::Builder& body) {
        view.ContentText =
            body.Label("ContentText", "", ui::Center(0, 58, kWidth - 88), theme::kBody.Sized(30));
        view.DismissText =
            body.Label("DismissText", "轻触任意位置关闭", ui::BottomBand(8, 48), theme::kCaption);
        body.Row("Buttons", ui::BottomBand(0, theme::kButtonHeight), {.gap = 32}, [&](ui::Builder& row) {
            view.CancelBtn = row.Button("CancelBtn", "取消", ui::Sized(240, 0));
            view.ConfirmBtn = row.Button("ConfirmBtn", "确定", ui::Sized(240, 0), ui::Tone::Primary);
        });
    });
    view.panel = popup.panel;
    view.TipText = popup.title;
}

void CustomDialogView::OnCreate() {
    ConfirmBtn->clicked.Add(dialog::onClickConfirm);
    CancelBtn->clicked.Add(dialog::onClickCancel);
}

void CustomDialogView::OnEnable() {
    PopIn();
    Refresh();
}

void CustomDialogView::PopIn() {
    Animate::KillAllOf(*panel);
    ui::SpringUp(*panel, 0, 0.35f);
}

void CustomDialogView::Refresh() {
    // A new question springs up anew, so that it is not taken for the one just answered.
    if (std::exchange(shown_revision_, dialog::revision) != dialog::revision) PopIn();
    const DialogResult mode = dialog::dialogResult;
    TipText->SetText(dialog::headText);
    ContentText->SetText(dialog::text);
    ConfirmBtn->SetActive(mode == DialogResult::Confirm || mode == DialogResult::ConfirmAndCancel);
    CancelBtn->SetActive(mode == DialogResult::Cancel || mode == DialogResult::ConfirmAndCancel);
    DismissText->SetActive(mode == DialogResult::Null);

    ui::LayOut(ContentText->Object());
    const float text_height = std::max(kLeastTextHeight, ContentText->GetRect().Size().y);
    ui::Rect::Of(*panel).SetSize({kWidth, kFrameHeight + text_height});
}

void CustomDialogView::OnFrame() {
    if (dialog::dialogResult == DialogResult::Null && (Input::AnyWentDown() || Input::GetPointer().held)) {
        PlaySwitch();
        Close();
    }
    if (!dialog::state) Close();
}

void CustomDialogView::OnLateFrame() {
    if (shown_revision_ != dialog::revision) Refresh();
}

}  // namespace spinwright

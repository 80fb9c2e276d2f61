#include "framework/dialogs/toast_views.h"

#include "engine/core/game_time.h"

namespace spinwright {
namespace {

constexpr float kWidestToast = 620;
const Vec2 kPlatePadding{72, 36};

// Pure red can be read on paper, but not on the night.
constexpr ui::ShapeStyle kAlarmShape = theme::Raised(theme::kPaper, Color::Hex(0xf1dcb4), 34);

}  // namespace

void BuildUToastView(ui::Builder& screen) {
    auto& view = screen.Add<UToastView>();
    view.m_UILayer = AllEnum::UILayerType::UI_ToastView;
    view.Top = screen.Group("Top", ui::Center(0, 440, 1, 1)).Object();
    view.Center = screen.Group("Center", ui::Center(0, 0, 1, 1)).Object();
    view.Bottom = screen.Group("Bottom", ui::Center(0, -440, 1, 1)).Object();
    const ui::Builder plate(screen.Box("Plate", ui::Sized(1, 1), theme::kPillShape.Rounded(34)));
    view.plate = plate.Add<ui::CanvasGroup>();
    view.txt = plate.Label("Text", "", ui::Sized(kWidestToast, 0), theme::kBody.Sized(30));
}

void UToastView::InitPosition(ui::Rect& rect, UToastPosition position) const {
    const auto& anchor = position == UToastPosition::Top      ? Top
                         : position == UToastPosition::Center ? Center
                                                              : Bottom;
    rect.SetAnchoredPosition(ui::Rect::Of(*anchor).AnchoredPosition());
}

void UToastView::OnFirstFrame() {
    // Over the other views of its layer too: the loading view of a scene switch would hide what the
    // switch has to say, such as a save that failed.
    Object().Require<ui::Canvas>().SetSortingOrder(static_cast<int>(AllEnum::UILayerType::UI_ToastView) + 1);
    InitPosition(plate->GetRect(), PositionType);
    txt->SetText(Content);
    txt->SetColor(UColor.WithAlpha(1));
    ui::LayOut(txt->Object());
    plate->GetRect().SetSize(txt->Lines().size + kPlatePadding);
    if (UColor == kRed || Content.starts_with("<color=red>"))
        plate->Object().Require<ui::Shape>().style = kAlarmShape;
}

void UToastView::OnFrame() {
    fadeTimer -= GameTime::Delta();
    plate->alpha = Clamp01(fadeTimer);
    ui::Rect& rect = plate->GetRect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, 1 - fadeTimer));
    if (fadeTimer < 0) Object().Destroy();
}

void BuildDialogInfoView(ui::Builder& screen) {
    auto& view = screen.Add<DialogInfoView>();
    view.m_UILayer = AllEnum::UILayerType::UI_ToastView;
    view.canvasGroup = screen.Add<ui::CanvasGroup>();
    screen.Box("Plate", ui::Sized(580, 200), theme::kPanelShape);
    view.showMessage = screen.Label("Text", "", ui::Sized(520, 160), theme::kBody.Sized(30));
}

void DialogInfoView::Show(const std::string& content) {
    showTimer = 0;
    canvasGroup->alpha = 1;
    showMessage->SetText(content);
}

void DialogInfoView::Show(const std::string& content, float seconds) {
    showTime = seconds;
    Show(content);
}

void DialogInfoView::OnFrame() {
    showTimer += GameTime::Delta();
    if (showTimer > showTime / 3)
        canvasGroup->alpha = Clamp01(canvasGroup->alpha - smoothing * GameTime::Delta());
    if (showTimer > showTime) Close();
}

}  // namespace spinwright

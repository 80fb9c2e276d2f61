#include "framework/dialogs/toast_views.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/engine.h"

namespace spinwright {
namespace {

constexpr float kWidestToast = 620;
const Vec2 kPlatePadding{72, 36};

// Pure red can be read on paper, but not on the night.
constexpr ui::ShapeStyle kAlarmShape = theme::Raised(theme::kPaper, Color::Hex(0xf1dcb4), 34);

// A toast moves by (1 - its seconds left) each frame: down while more than a second is left, then up. These
// are the farthest that it still goes either way, in canvas units.
float SinkLeft(float seconds, float frame_rate) {
    const float sinking = std::max(seconds - 1, 0.0f);
    return frame_rate * sinking * sinking / 2;
}
float RiseLeft(float seconds, float frame_rate) {
    return frame_rate * std::max(seconds - seconds * seconds / 2, 0.0f);
}

// The plate's lower and upper edges in the view, whose middle its position counts from.
Vec2 SpanOf(ui::Rect& plate) {
    const float middle = plate.AnchoredPosition().y, half = plate.Size().y / 2;
    return {middle - half, middle + half};
}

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
    TakeFreePlace();
    if (UColor == kRed || Content.starts_with("<color=red>"))
        plate->Object().Require<ui::Shape>().style = kAlarmShape;
}

void UToastView::TakeFreePlace() {
    const float frame_rate = static_cast<float>(Application::TargetFrameRate());
    ui::Rect& rect = plate->GetRect();
    const float height = rect.Size().y, edge = ui::Rect::Of(Object()).Size().y / 2 - theme::kMargin;
    life_ = fadeTimer;
    std::vector<UToastView*> others;
    for (SceneObject* child : Object().Parent()->Children()) {
        auto* other = child->Get<UToastView>();
        if (other && other != this && other->IsShowing()) others.push_back(other);
    }
    float top = std::min(SpanOf(rect).y, edge - RiseLeft(fadeTimer, frame_rate));
    for (bool moved = true; moved;) {
        moved = false;
        for (UToastView* other : others) {
            const Vec2 span = SpanOf(other->plate->GetRect());
            // An older toast rises towards a newer one at a speed that grows with its age, so one above it
            // keeps clear of all the way that it still climbs.
            const float climb = frame_rate * (other->life_ - other->fadeTimer) * other->fadeTimer;
            if (top > span.x - theme::kGap && top - height < span.y + theme::kGap + climb) {
                top = span.x - theme::kGap;
                moved = true;
            }
        }
    }
    // Where that runs past the bottom, the others move up to make room.
    const float push = std::max(-edge + SinkLeft(fadeTimer, frame_rate) - (top - height), 0.0f);
    for (UToastView* other : others) {
        ui::Rect& other_rect = other->plate->GetRect();
        other_rect.SetAnchoredPosition(other_rect.AnchoredPosition() + Vec2(0, push));
        if (SpanOf(other_rect).y + RiseLeft(other->fadeTimer, frame_rate) <= edge) continue;
        other->fadeTimer = -1;
        other->Object().Destroy();
    }
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, top + push - height / 2});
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

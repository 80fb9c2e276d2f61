/*
 * Scrolls by moving the content's anchored position along one axis and setting the other axis to
 * zero. A drag sets the offset directly while OnFrame learns its speed; once the grip is gone,
 * OnFrame runs the fling or pulls the content back into range. After the children are laid out,
 * the view and its bar are brought into agreement, and a bar moved by someone else wins.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"

namespace spinwright::ui {
namespace {

// Rates are per second: how fast a fling dies, a pull past the end returns, and the speed of a drag is
// learnt.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kSpeedTracking = 25;
constexpr float kSlowestSpeed = 12;
constexpr float kLongestPull = 140;
constexpr float kWheelStep = 110;

}  // namespace

ScrollView::ScrollView(Rect& content, Axis axis)
    : content_(content), axis_(axis == Axis::Horizontal ? 0 : 1) {}

void ScrollView::SetBar(Scrollbar& bar) {
    bar_ = bar;
    // Taking over the bar's value keeps the attachment itself from looking like a move of the bar,
    // which would scroll the content.
    bar_value_ = bar.Value();
}

float ScrollView::Offset() const {
    const Vec2 position = content_->AnchoredPosition();
    // Scrolling on moves the content left or up, hence the opposite signs.
    return axis_ == 0 ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset) {
    content_->SetAnchoredPosition(axis_ == 0 ? Vec2(-offset, 0) : Vec2(0, offset));
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, content_->Size()[axis_] - GetRect().Size()[axis_]);
}

float ScrollView::Along(Vec2 screen_point) const {
    const Vec2 local = GetRect().FromScreen(screen_point);
    return axis_ == 0 ? -local.x : local.y;
}

void ScrollView::ScrollTo(float offset) {
    // MaxOffset needs the content's present size, so the layout comes before the clamp.
    LayOut(content_->Object());
    velocity_ = 0;
    SetOffset(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Reveal(Rect& inner) {
    LayOut(content_->Object());
    const Box2 view = GetRect().ScreenBox();
    const Box2 box = inner.ScreenBox();
    const auto [view_end, view_start] = std::minmax({Along(view.min), Along(view.max)});
    const auto [box_end, box_start] = std::minmax({Along(box.min), Along(box.max)});
    // A box from -280 down to -340 in a view from 0 down to -300 sticks out by 40, so the offset
    // grows by 40. The second term limits this for a box longer than the view, whose start then
    // meets the view's start, and turns negative for a box before the view.
    ScrollTo(Offset() + std::min(std::max(view_end - box_end, 0.0f), view_start - box_start));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    last_offset_ = Offset();
    // Measured from the press, so the content also makes up the distance moved before the drag
    // began.
    grip_ = last_offset_ - Along(event.press_position);
    velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip_) return;
    const float wanted = *grip_ + Along(event.position);
    const float allowed = std::clamp(wanted, 0.0f, MaxOffset());
    const float pull = wanted - allowed;
    // The content follows a pull past the end at half speed at first, then ever less: 140 gives
    // about 47, 280 gives 70, and 140 is the limit.
    SetOffset(allowed + pull * kLongestPull / (std::abs(pull) + 2 * kLongestPull));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    grip_.reset();
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kWheelStep);
}

void ScrollView::OnFrame() {
    const float seconds = GameTime::Delta();
    const float offset = Offset();
    if (seconds <= 0) return;
    if (grip_) {
        const float speed = (offset - std::exchange(last_offset_, offset)) / seconds;
        // The weight of the old speed depends on the time passed, not on the number of frames:
        // after 0.02 seconds it is about 0.61. Holding still before the release lets the speed die
        // away.
        velocity_ = Lerp(speed, velocity_, std::exp(-kSpeedTracking * seconds));
        return;
    }
    const Pointer& pointer = Input::GetPointer();
    const bool caught = pointer.went_down && GetRect().ContainsScreenPoint(pointer.position);
    if (caught || std::abs(velocity_) < kSlowestSpeed) velocity_ = 0;

    const float allowed = std::clamp(offset, 0.0f, MaxOffset());
    if (offset != allowed) {
        // A list that has become much shorter need not fly all the way back.
        const float pull =
            std::clamp(offset - allowed, -kLongestPull, kLongestPull) * std::exp(-kSpring * seconds);
        SetOffset(allowed + (std::abs(pull) < 0.5f ? 0 : pull));
        velocity_ = 0;
    } else if (velocity_ != 0) {
        SetOffset(offset + velocity_ * seconds);
        // A fling at 1000 units per second takes about 1.8 seconds to fall to the slowest speed,
        // where it stops.
        velocity_ *= std::exp(-kFriction * seconds);
    }
}

void ScrollView::AfterChildren() {
    if (!bar_) return;
    const float max = MaxOffset();
    if (bar_->Value() != bar_value_) ScrollTo((1 - bar_->Value()) * max);
    bar_->SetVisibleShare(1 - max / std::max(content_->Size()[axis_], 1.0f));
    // Content of 1000 in a view of 250 has a largest offset of 750, so the share is 0.25 and an
    // offset of 375 gives 0.5. The clamp matters during a pull past the end: the bar clamps too,
    // and an unclamped value would look like a move of the bar next time.
    bar_value_ = max > 0 ? Clamp01(1 - Offset() / max) : 1;
    bar_->SetValue(bar_value_);
}

void ScrollView::OnDisable() {
    grip_.reset();
    velocity_ = 0;
}

}  // namespace spinwright::ui

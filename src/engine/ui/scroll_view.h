#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/slider.h"

namespace spinwright::ui {

// Moves a child, the content, through its own rectangle by drag, inertia and wheel. The content's anchored
// position is zero at the start of the list. A Mask on the same object hides what sticks out.
class ScrollView final : public Widget, public DragHandler, public LayoutStep {
public:
    explicit ScrollView(Rect& content, Axis axis = Axis::Vertical);

    Rect& Content() const { return *content_; }
    Scrollbar* Bar() const { return bar_.Get(); }
    void SetBar(Scrollbar& bar);

    // How far it is scrolled from the top or the left, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    // Stops there, or as near as the content allows.
    void ScrollTo(float offset);
    // Scrolls just far enough to show a rectangle inside the content.
    void Reveal(Rect& inner);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void AfterChildren() override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void SetOffset(float offset);
    // The pointer's place along the axis, growing in the direction that scrolls on.
    float Along(Vec2 screen_point) const;

    Ref<Rect> content_;
    Ref<Scrollbar> bar_;
    int axis_;
    // The offset less the pointer's place, while a drag holds the content.
    std::optional<float> grip_;
    float last_offset_ = 0;
    float velocity_ = 0;
    // What the bar was last told, which shows when someone else has set it.
    float bar_value_ = 1;
};

}  // namespace spinwright::ui

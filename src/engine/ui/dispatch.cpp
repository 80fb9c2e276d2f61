/*
 * Turns the frame's pointer state into calls on the widgets under it. A `Gesture` keeps two
 * targets from the press on, the nearest press handler and the nearest drag handler, which may be
 * different objects, such as a button and the list around it. Movement decides whether the press
 * stays a tap or becomes a drag.
 */
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/ui/display_list.h"
#include "engine/ui/immediate.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace spinwright::ui {
namespace {

// In screen pixels: a press that wanders less is still a tap.
constexpr float kDragThreshold = 20;

// `Argument` is deduced from the method alone, so the value passed only has to convert to it. The
// object is tested before each component, because a handler may destroy it.
template <class Handler, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Argument),
          std::type_identity_t<Argument> argument) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) Guarded("a pointer handler", [&] { (handler->*method)(argument); });
    }
}

// One press, from the pointer going down to its release.
class Gesture {
public:
    void Begin(Vec2 position) {
        SceneObject* hit = HitTest(position);
        *this = {};
        event_ = {position, Vec2(0), position};
        pressed_ = NearestWith<PointerHandler>(hit);
        dragged_ = NearestWith<DragHandler>(hit);
        Send(pressed_, &PointerHandler::OnPointerDown, event_);
    }

    void Move(Vec2 position) {
        event_.delta = position - std::exchange(event_.position, position);
        if (event_.delta == Vec2(0)) return;
        // True only in the move that leaves the widget, so the exit is sent once for each time the
        // pointer leaves.
        if (pressed_ && std::exchange(inside_, IsOverPressed()) && !inside_) {
            Send(pressed_, &PointerHandler::OnPointerExit, event_);
        }
        // A widget that takes both the press and the drag has no tap to tell apart.
        const bool alone = dragged_ == pressed_;
        if (dragged_ && !dragging_ &&
            (alone || glm::distance(position, event_.press_position) > kDragThreshold)) {
            dragging_ = true;
            // The drag takes over: the pressed widget gets its release but no click, as `End` then
            // finds `pressed_` empty. With a button in a list, 15 pixels of travel is still a tap
            // and 25 starts the drag.
            if (!alone) Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_);
            Send(dragged_, &DragHandler::OnBeginDrag, event_);
        }
        if (dragging_) Send(dragged_, &DragHandler::OnDrag, event_);
    }

    void End() {
        // Settled before the release is sent, since that handler may change what lies under the
        // pointer.
        const bool is_click = pressed_ && IsOverPressed();
        Send(pressed_, &PointerHandler::OnPointerUp, event_);
        if (is_click) Send(pressed_, &PointerHandler::OnPointerClick, event_);
        if (dragging_) Send(dragged_, &DragHandler::OnEndDrag, event_);
        *this = {};
    }

private:
    bool IsOverPressed() const { return PressTarget(event_.position) == pressed_.Get(); }

    PointerEvent event_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> dragged_;
    bool inside_ = true;
    bool dragging_ = false;
};

}  // namespace

void DispatchInput() {
    Immediate::BeginFrame();
    Guarded("a hit test", [] {
        Gesture& gesture = PerRun<Gesture>();
        const Pointer& pointer = Input::GetPointer();
        // In this order a press and release within one frame still make a whole tap, and the
        // release counts at its final position.
        if (pointer.went_down) gesture.Begin(pointer.position);
        if (pointer.held || pointer.went_up) gesture.Move(pointer.position);
        if (pointer.went_up) gesture.End();
        if (Input::Wheel() != 0) {
            // The wheel needs no press: it goes to whatever drag handler is under the pointer now.
            Send(NearestWith<DragHandler>(HitTest(pointer.position)), &DragHandler::OnWheel, Input::Wheel());
        }
    });
}

}  // namespace spinwright::ui

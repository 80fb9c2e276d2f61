#pragma once

#include "framework/dialogs/dialog_control.h"
#include "framework/views/screen.h"

// The two kinds of note that go away by themselves.
namespace spinwright {

// One toast. It drifts, fades and destroys itself. Toasts that show together stand apart, each newer one in
// the highest free place at or below its anchor, so that none covers another.
class UToastView : public ViewClass {
public:
    void InitPosition(ui::Rect& rect, UToastPosition position) const;

    std::string Content = "This is a message";
    Color UColor = kWhite;
    UToastPosition PositionType = UToastPosition::Bottom;
    // The seconds left, and also the opacity.
    float fadeTimer = 1.5f;

    Ref<ui::Text> txt;
    // The text on its plate.
    Ref<ui::CanvasGroup> plate;
    Ref<SceneObject> Top, Bottom, Center;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    // Moves the plate down past the toasts that it would meet. When that is too low for the screen, the
    // others move up to make room, and those that this pushes past the top go at once.
    void TakeFreePlace();
    bool IsShowing() const { return life_ > 0 && fadeTimer >= 0; }

    // The seconds that it had when it was placed.
    float life_ = 0;
};

// A note in the middle of the screen that shows for a third of its time and then fades.
class DialogInfoView : public ViewClass {
public:
    void Show(const std::string& content);
    void Show(const std::string& content, float seconds);

    float showTime = 3;
    // The opacity lost in a second.
    float smoothing = 1;
    Ref<ui::Text> showMessage;
    Ref<ui::CanvasGroup> canvasGroup;

private:
    void OnFrame() override;

    float showTimer = 0;
};

void BuildUToastView(ui::Builder& screen);
void BuildDialogInfoView(ui::Builder& screen);

}  // namespace spinwright

#pragma once

#include "framework/dialogs/dialog_control.h"
#include "framework/views/screen.h"

// The two kinds of note that go away by themselves.
namespace spinwright {

// One toast. It drifts, fades and destroys itself.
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

#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// Shows the dialog that CustomDialogDifine describes, and follows it when another takes its place.
class CustomDialogView : public ViewClass {
public:
    // Brings the title, the text and the buttons up to date.
    void Refresh();

    Ref<ui::Text> TipText, ContentText;
    Ref<ui::Button> ConfirmBtn, CancelBtn;
    // Stands where the buttons would, in a dialog that has none.
    Ref<ui::Text> DismissText;
    Ref<SceneObject> panel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void PopIn();

    int shown_revision_ = 0;
};

void BuildDialogView(ui::Builder& screen);

}  // namespace spinwright

#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// A list of notices on how to play, each with a page of its own.
class NoticeBoardView : public ViewClass {
public:
    Ref<ui::Button> CloseBtn;
    // Whether the board opens by itself after a login.
    Ref<ui::Toggle> CloseTog;
    Ref<SceneObject> AllItem, AllDialogs;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
};

void BuildNoticeBoardView(ui::Builder& screen);

}  // namespace spinwright

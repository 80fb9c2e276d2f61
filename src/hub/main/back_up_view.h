#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// Copies the player's files to the backup folder, and back.
class BackUpView : public ViewClass {
public:
    Ref<ui::Button> BackUpBtn, RecoveryBtn, CloseBtn;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void BackUp();
    void AskToRestore();
    void Restore();
    void Attempt(ui::Button& button, void (*work)(), const char* success, const char* failure);
};

void BuildBackUpView(ui::Builder& screen);

}  // namespace spinwright

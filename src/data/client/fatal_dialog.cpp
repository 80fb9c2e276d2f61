/*
 * Passes Application::Quit to the dialog as its action, so confirming the message ends the game.
 */
#include "data/client/fatal_dialog.h"

#include "engine/engine.h"
#include "framework/dialogs/dialog_control.h"

namespace spinwright {

void ShowFatalDialog(const std::string& text) {
    DialogControl::Instance().ShowCustomDilaog(text, "提示", DialogResult::Confirm, Application::Quit);
}

}  // namespace spinwright

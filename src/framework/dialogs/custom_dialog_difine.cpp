#include "framework/dialogs/custom_dialog_difine.h"

#include "framework/shell/audio_manager.h"

namespace spinwright::CustomDialogDifine {
namespace {

void Press(std::function<void()>& callback) {
    PlayClick();
    state = false;
    // Taken out first, since it may raise the next dialog with callbacks of its own.
    if (const auto action = std::exchange(callback, {})) action();
}

}  // namespace

void SetInfo(std::string content, std::string head, DialogResult buttons) {
    text = std::move(content);
    headText = std::move(head);
    dialogResult = buttons;
    clickConfirm = clickCancel = nullptr;
    state = true;
    ++revision;
}

void onClickConfirm() {
    Press(clickConfirm);
}

void onClickCancel() {
    Press(clickCancel);
}

void onClickRetry() {
    Press(clickRetry);
}

void Reset() {
    SetInfo({}, {}, DialogResult::Null);
    clickRetry = nullptr;
    state = false;
}

}  // namespace spinwright::CustomDialogDifine

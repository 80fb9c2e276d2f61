#pragma once

#include <functional>
#include <string>

namespace spinwright {

// Which buttons the dialog shows.
enum class DialogResult { Null, Confirm, Cancel, ConfirmAndCancel };

// The content of the one modal dialog: call SetInfo, set the callbacks, then DialogControl::ShowDialog.
namespace CustomDialogDifine {

inline std::string text;
inline std::string headText;
inline DialogResult dialogResult = DialogResult::Null;
// True until a button is pressed.
inline bool state = false;
// Each runs at most once.
inline std::function<void()> clickConfirm, clickCancel, clickRetry;
// Counts the calls of SetInfo, so that an open dialog can tell when it has been replaced.
inline int revision = 0;

// Starts a new dialog, with no callbacks.
void SetInfo(std::string content, std::string head = "信息", DialogResult buttons = DialogResult::Confirm);

void onClickConfirm();
void onClickCancel();
void onClickRetry();

// Puts the state back as it is at the start of a run.
void Reset();

}  // namespace CustomDialogDifine
}  // namespace spinwright

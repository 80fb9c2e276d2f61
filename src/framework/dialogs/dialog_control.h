#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/dialogs/custom_dialog_difine.h"

namespace spinwright {

enum class UToastPosition { Top, Bottom, Center };

// Toasts and the one modal dialog. Their texts may hold colour tags, so escape what a player typed.
class DialogControl : public Singleton<DialogControl> {
public:
    using Action = std::function<void()>;

    // The zero colour means white. Failures are kRed.
    void CreateToast(const std::string& content, Color color = kClear,
                     UToastPosition position = UToastPosition::Top);

    // Shows the dialog that CustomDialogDifine describes, in place of one that is open.
    void ShowDialog();
    void ShowCustomDilaog(const std::string& content, const std::string& title, DialogResult type,
                          Action confirmAction, Action cancelAction);
    // A dialog with one button; any other mode shows nothing.
    void ShowCustomDilaog(const std::string& content, const std::string& title, DialogResult type,
                          Action action);
    // A dialog with no button, which any key or touch closes.
    void ShowCustomDilaog(const std::string& content, const std::string& title);

    // A note that fades by itself.
    void ShowDialogInfo(const std::string& content);
};

}  // namespace spinwright

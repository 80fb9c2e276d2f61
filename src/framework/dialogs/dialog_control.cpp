#include "framework/dialogs/dialog_control.h"

#include "framework/dialogs/custom_dialog_view.h"
#include "framework/dialogs/toast_views.h"

namespace spinwright {

void DialogControl::CreateToast(const std::string& content, Color color, UToastPosition position) {
    SceneObject* view =
        UIManager::Instance().GetView(ResPath::COMMON_UI_RES, UIViewName::UI_UTOAST_VIEW, false);
    if (!view) return;
    auto& toast = view->Require<UToastView>();
    toast.Content = content;
    toast.UColor = color == kClear ? kWhite : color;
    toast.PositionType = position;
    UIManager::Instance().ShowView(view);
    Log::Info("print :{}", content);
}

void DialogControl::ShowDialog() {
    SceneObject* view = UIManager::Instance().Open(ResPath::COMMON_UI_RES, UIViewName::UI_CUSTOM_DIALOG_VIEW);
    if (!view) return;
    view->Require<CustomDialogView>().Refresh();
    Log::Info("print :{}", CustomDialogDifine::text);
}

void DialogControl::ShowCustomDilaog(const std::string& content, const std::string& title, DialogResult type,
                                     Action confirmAction, Action cancelAction) {
    CustomDialogDifine::SetInfo(content, title, type);
    CustomDialogDifine::clickConfirm = std::move(confirmAction);
    CustomDialogDifine::clickCancel = std::move(cancelAction);
    ShowDialog();
}

void DialogControl::ShowCustomDilaog(const std::string& content, const std::string& title, DialogResult type,
                                     Action action) {
    if (type == DialogResult::Confirm) ShowCustomDilaog(content, title, type, action, {});
    if (type == DialogResult::Cancel) ShowCustomDilaog(content, title, type, {}, action);
}

void DialogControl::ShowCustomDilaog(const std::string& content, const std::string& title) {
    ShowCustomDilaog(content, title, DialogResult::Null, {}, {});
}

void DialogControl::ShowDialogInfo(const std::string& content) {
    SceneObject* view = UIManager::Instance().Open(ResPath::COMMON_UI_RES, UIViewName::UI_DIALOG_INFO_VIEW);
    if (!view) return;
    view->Require<DialogInfoView>().Show(content);
    Log::Info("print :{}", content);
}

}  // namespace spinwright

/*
 * Saves a second copy of the player's files and restores it on request. Both directions run
 * through Attempt, which turns a file error into a red toast and closes the screen only on
 * success. A restore is confirmed first and ends by reloading the stores, so that memory and disk
 * agree.
 */
#include "hub/main/back_up_view.h"

#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/files/file_tool.h"
#include "platform/log.h"

namespace spinwright {

using AssetsPath::PersPath::BACK_UP_DATA;
using AssetsPath::PersPath::GAME_DATA;

// Undoes the disabling that Attempt leaves behind after a success.
void BackUpView::OnEnable() {
    BackUpBtn->SetInteractable(true);
    RecoveryBtn->SetInteractable(true);
}

void BackUpView::OnFirstFrame() {
    BackUpBtn->clicked.Add([this] { BackUp(); });
    RecoveryBtn->clicked.Add([this] { AskToRestore(); });
    CloseBtn->clicked.Add([this] { Close(); });
}

void BackUpView::BackUp() {
    // A copy of files that could not be saved would keep the old progress. The player has been told.
    if (!UserDataRoot::Instance().SaveAllData()) return;
    // The work captures nothing, because Attempt takes a plain function pointer.
    Attempt(
        *BackUpBtn, [] { FileTool::CopyDirectory(GAME_DATA(), BACK_UP_DATA()); }, "已备份数据", "备份失败");
}

void BackUpView::AskToRestore() {
    std::error_code unreadable;
    // With an error code the test returns false where it would otherwise throw, so a folder that
    // cannot be examined counts as no backup.
    if (!std::filesystem::is_directory(BACK_UP_DATA(), unreadable))
        return DialogControl::Instance().CreateToast("您尚未备份数据!");
    // The answer comes later, when this screen may already be gone; WhileAlive ties the callback
    // to its life.
    DialogControl::Instance().ShowCustomDilaog("是否读取备份数据?", "提示", DialogResult::ConfirmAndCancel,
                                               WhileAlive(this, [this] { Restore(); }), {});
}

void BackUpView::Restore() {
    const auto copy = [] {
        FileTool::CopyDirectory(BACK_UP_DATA(), GAME_DATA());
        // Otherwise the next save would undo the restore.
        UserDataRoot::Instance().ReloadAllData();
    };
    Attempt(*RecoveryBtn, copy, "已还原数据", "还原失败");
}

// Catches std::runtime_error, which includes the errors of std::filesystem. After a failure the
// button stays usable and the screen stays open for another try.
void BackUpView::Attempt(ui::Button& button, void (*work)(), const char* success, const char* failure) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", failure, error.what());
        return DialogControl::Instance().CreateToast(failure, kRed);
    }
    button.SetInteractable(false);
    DialogControl::Instance().CreateToast(success);
    Close();
}

void BuildBackUpView(ui::Builder& screen) {
    auto& view = screen.Add<BackUpView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    const ui::PopupParts popup = screen.Popup("Panel", "存档备份", {.height = 440}, [&](ui::Builder& body) {
        body.Label("BackUpTip", "在本机另存一份存档。\n还原会用它覆盖当前的进度。", ui::Fill{.bottom = 116});
        view.RecoveryBtn = body.Button("RecoveryBtn", "还原", ui::BottomLeft(0, 0, 280, 92));
        view.BackUpBtn = body.Button("BackUpBtn", "备份", ui::BottomRight(0, 0, 280, 92), ui::Tone::Primary);
    });
    view.CloseBtn = popup.close;
}

}  // namespace spinwright

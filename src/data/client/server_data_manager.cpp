/*
 * Runs the player's login and deletion as a timed window over the transfers with the server. A
 * login sends the outbox's uploads first, then fetches the marker, whose answer decides between
 * loading the server's copy and uploading the local one. A deletion empties the outbox, blanks the
 * marker and clears the rest. OnFrame ends the window as a success and ErrorResponse ends it as a
 * failure; both reset the shared flags, so whichever comes first settles it.
 */
#include "data/client/server_data_manager.h"

#include <algorithm>

#include "data/client/fatal_dialog.h"
#include "data/client/network_tool.h"
#include "data/client/protocol.h"
#include "data/client/time_tool.h"
#include "data/stores/user_data_root.h"
#include "data/sync/server_data_root.h"
#include "engine/core/game_time.h"
#include "engine/engine.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/views/ui_manager.h"
#include "platform/device.h"

namespace spinwright {
namespace {

using AssetsName::UIViewName::UI_LOADING_VIEW;
using AssetsName::UIViewName::UI_RECONNECTNETWORK_VIEW;
using AssetsPath::ResPath::COMMON_UI_RES;

constexpr int kReconnectTries = 16;

bool IsOnline() {
    return NetworkTool::Instance().IsNetworkReachability();
}

}  // namespace

std::string ServerDataManager::ServerUrl() {
    const platform::GameSettings& settings = platform::Settings();
    return fmt::format("http://{}:{}{}", settings.server_host, settings.server_port, Protocol::kBasePath);
}

std::string ServerDataManager::UID() {
    return LocalProfile().UID();
}

std::optional<std::string> ServerDataManager::GetTime() {
    if (IsOnline()) return TimeTool::GetFormatTimeServer();
    DialogControl::Instance().CreateToast("网络异常", kRed);
    return std::nullopt;
}

// Confirming the dialog starts a round of tries that calls this again, online or not, so the
// dialog returns until there is a network or the player quits.
void ServerDataManager::CheckNetwork(Action action) {
    if (IsOnline()) {
        if (action) action();
        return;
    }
    const auto reconnect = [action] {
        UIManager::Instance().Open(COMMON_UI_RES, UI_RECONNECTNETWORK_VIEW);
        Instance().StartTask(ReConnectNetwork([action] { Instance().CheckNetwork(action); }));
    };
    DialogControl::Instance().ShowCustomDilaog(
        "网络连接失败!\n<color=red>确定</color> 将尝试重新连接 \n<color=red>取消</color> 退出游戏.", "提示",
        DialogResult::ConfirmAndCancel, reconnect, Application::Quit);
}

// Checks once a second, the first time after a second: a network found at the third check ends the
// round after about 3 seconds, and none at all after about 16.
Task ServerDataManager::ReConnectNetwork(Action callback) {
    bool is_online = false;
    for (int tries = 0; tries < kReconnectTries && !is_online; ++tries) {
        co_await Seconds{1};
        is_online = IsOnline();
    }
    DialogControl::Instance().CreateToast(is_online ? "网络连接成功" : "网络连接失败",
                                          is_online ? kClear : kRed);
    Guarded("a reconnection", callback);
    UIManager::Instance().Close(COMMON_UI_RES, UI_RECONNECTNETWORK_VIEW);
}

void ServerDataManager::AsynUserDataFromServer(Action on_failure) {
    ShowLoadingView();
    is_held_ = true;
    on_held_failure_ = std::move(on_failure);
    Outbox::Get().StopTelling();
    StartTask(MergeAfterOutbox());
}

Task ServerDataManager::MergeAfterOutbox() {
    const std::string uid = UID();
    // Holds the window open between the outbox and the merge.
    const std::shared_ptr<int> transfer = transfer_token_;
    StartSync();
    Outbox& outbox = Outbox::Get();
    std::vector<TaskHandle> tries;
    for (const Outbox::Upload& upload : outbox.Unsent(uid)) tries.push_back(StartTask(SendAgain(upload)));
    // Uploads already on their way at the start are missing from the tries, so IsSending waits for
    // them too. The marker is fetched only afterwards, since a merge begun earlier could read
    // values that these uploads are about to replace.
    while (std::ranges::any_of(tries, &TaskHandle::IsRunning) || outbox.IsSending(uid)) {
        co_await NextFrame{};
        outbox.JudgeEnded();
    }
    StartTask(GetDataFromServer(Protocol::kMarkerKey,
                                [this](const platform::Json& marker) { UpdateData(marker); }));
}

void ServerDataManager::UpdateData(const platform::Json& marker) {
    // Only a marker that is not there, or blanked as a deletion leaves it, makes a new player. One that is
    // there but spoiled would otherwise have the local records, which are fresh after a reinstall,
    // overwrite every key of the player.
    if (!marker.IsNull() && !(marker.IsText() && marker.AsText().empty())) {
        if (marker["UID"].AsText().empty())
            Log::Warning("The server's marker {} is not sound", marker.Dump());
        return LoadAllData();
    }

    const std::string uid = UID();
    if (uid.empty() || uid == "null") {
        ErrorResponse(kConnectionError);
        ShowFatalDialog("UID获取失败,请联系客服解决!");
        return;
    }
    // For the UID 42 the marker is {"UID":42}, which sends the next login to LoadAllData instead
    // of here.
    StartTask(SaveDataToServer(Protocol::kMarkerKey, Protocol::Marker(uid)));
    if (LocalProfile().NickName == "逮虾户 9527") LocalProfile().NickName = "游客";
    platform::Prefs().DeleteAll();
    SaveAllData();
}

void ServerDataManager::LoadAllData() {
    ServerDataRoot::Instance().LoadAllData();
}

void ServerDataManager::SaveAllData() {
    ServerDataRoot::Instance().SaveAllData();
}

void ServerDataManager::ClearAllData(Action on_failure) {
    ShowLoadingView();
    // The second flag tells this held window from a login's, so that its end does not speak of
    // uploads kept in the outbox.
    is_held_ = is_deleting_ = true;
    on_held_failure_ = std::move(on_failure);
    // What the server has not taken of the player would otherwise come back at the next login.
    Outbox::Get().ForgetPlayer(UID());
    StartTask(SaveDataToServer(Protocol::kMarkerKey, ""));
    ServerDataRoot::Instance().ClearAllData();
}

// A call while a window is open starts its time over and so keeps it open longer.
void ServerDataManager::StartSync() {
    syncTimer = 0;
    isSync = true;
}

void ServerDataManager::OnFrame() {
    if (!isSync) return;
    syncTimer += GameTime::Delta();
    // A held window outlasts its time while anyone else has a copy of the token, as
    // MergeAfterOutbox does while it waits; any other window closes by time alone.
    if (syncTimer <= syncTime || (is_held_ && transfer_token_.use_count() > 1)) return;
    const bool is_login = is_held_ && !is_deleting_;
    isSync = is_held_ = is_deleting_ = false;
    syncTimer = 0;
    // A success drops the failure callback, so that a later window cannot run it.
    on_held_failure_ = {};
    HideLoadingView();
    EventCenter::Broadcast(EventCode::WEB_LOADING_DATA_COMPLETE, true);
    if (is_login) TellOfKept();
}

// Only the first failure of a window counts: it clears isSync, so later ones return at once,
// without another toast or callback.
void ServerDataManager::ErrorResponse(const std::string& text) {
    if (!isSync) return;
    CloseAllConnect();
    // Left running, this could start an upload whose window would pass for the end of the failed merge.
    if (is_held_) ServerDataRoot::Instance().GetUserDefineInfoServer().CloseConnect();
    HideLoadingView();
    const bool is_login = is_held_ && !is_deleting_;
    isSync = is_held_ = is_deleting_ = false;
    DialogControl::Instance().CreateToast("<color=red>" + text + "</color>", kRed);
    // The member is emptied and the flags are cleared before the call, so a callback that starts a
    // new login keeps what that login sets.
    if (const Action on_failure = std::exchange(on_held_failure_, {})) on_failure();
    if (is_login) TellOfKept();
}

void ServerDataManager::TellOfKept() {
    Outbox::Get().TellOfKept(LocalProfile().KnownUID());
}

void ServerDataManager::CloseAllConnect() {
    ServerDataRoot::Instance().CloseAllConnect();
}

void ServerDataManager::ShowLoadingView() {
    UIManager::Instance().Open(COMMON_UI_RES, UI_LOADING_VIEW);
}

void ServerDataManager::HideLoadingView() {
    UIManager::Instance().Close(COMMON_UI_RES, UI_LOADING_VIEW);
}

}  // namespace spinwright

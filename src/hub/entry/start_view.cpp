/*
 * Takes the player from the start button to the main scene. StartGame checks the files, the device
 * id, the agreement and the network in turn, and Login then starts a coroutine that registers and
 * waits for the server's data. Success and failure both end in OnDataLoaded, which either moves on
 * or releases the lock for another try. Accepting the agreement broadcasts an event that runs
 * StartGame again from the top.
 */
#include "hub/entry/start_view.h"

#include "data/client/fatal_dialog.h"
#include "data/client/server_data_manager.h"
#include "data/client/version_control.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_data_manager.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/k_scene_manager.h"
#include "framework/tools/fps_counter.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace spinwright {

void DealDialog::OnFirstFrame() {
    MaskBtn->clicked.Add([this] { Object().SetActive(false); });
    ConfirmBtn->clicked.Add([this] { Confirm(); });
    AgreeTog->changed.Add([this](bool on) { IsLook = on; });
    AgreeTog->SetOn(false);
}

// The consent must be saved before the broadcast: StartGame reads the same preference and would
// otherwise open this dialog again.
void DealDialog::Confirm() {
    if (!IsLook) return DialogControl::Instance().CreateToast("请点击同意协议!");
    PrefsConfig::SetBool(AllPrefs::ShowUserDeal, false);
    Object().SetActive(false);
    EventCenter::Broadcast(EventCode::LOGING_MAINSCENE);
}

void StartView::OnEnable() {
    IsStartBtnLock = false;
    mCanvasGroup->alpha = 0;
    Animate::Fade(*mCanvasGroup, 1, 1.2f);
    Object().Add<VersionControl>();
    DealDialog->SetActive(false);
    DealBackDialog->SetActive(false);
    EventCenter::AddListener(EventCode::LOGING_MAINSCENE, this, &StartView::StartGame);
}

void StartView::OnFirstFrame() {
    StartBtn->clicked.Add([this] { StartGame(); });
    DealBackBtn->clicked.Add([this] { DealBackDialog->SetActive(true); });
    DeleteBtn->clicked.Add([this] { DeleteAccount(); });
    DebugBtn->clicked.Add([this] { CountDebugPress(); });
    if (platform::Device::Current().Type() == platform::DeviceType::Handheld) {
        Log::Info("GameRoot 关闭 Log 输出");
        // On a handheld the log stays silent from here until CountDebugPress turns it on again.
        Log::SetEnabled(false);
    } else {
        Log::Info("已关闭测试模式,编辑器上不会关闭日志");
    }
}

// Undoes what OnEnable and Register subscribed, so that no event reaches a screen that is closed.
void StartView::OnDisable() {
    EventCenter::RemoveListener(EventCode::LOGING_MAINSCENE, this, &StartView::StartGame);
    StopAwaitingData();
    UIManager::Instance().Close(ResPath::COMMON_UI_RES, UIViewName::UI_LOADING_VIEW);
}

// Runs from the start button and from the consent event alike. Each failed check ends the attempt
// before the lock is taken, so the player can simply tap again.
void StartView::StartGame() {
    PlayClick();
    if (!CanUseFiles()) return;
    // Creating the manager gives the profile its device id.
    UserDataManager::Instance();
    if (LocalProfile().DeviceID().empty()) return ShowFatalDialog("UID获取失败请反馈客服，点击确定退出游戏!");
    if (PrefsConfig::GetBool(AllPrefs::ShowUserDeal, true)) return DealDialog->SetActive(true);
    ServerDataManager::Instance().CheckNetwork(WhileAlive(this, [this] { Login(); }));
}

bool StartView::CanUseFiles() {
    try {
        UserDataRoot::Instance().CheckFolders();
        // Called only so that a file error in loading the profile is caught here, and not later in
        // StartGame.
        LocalProfile();
        return true;
    } catch (const platform::FileError& error) {
        Log::Error("{}", error.what());
        DialogControl::Instance().CreateToast("登录失败", kRed);
        return false;
    }
}

void StartView::Login() {
    AudioManager::Instance().PlayBGM(AssetsName::AudioName::MAINSCENE_BGM);
    // The exchange takes the lock and tells whether it was already held, so a second tap gets a
    // message and no second login.
    if (std::exchange(IsStartBtnLock, true))
        return DialogControl::Instance().CreateToast("请勿重复执行登录操作", kRed);
    StartTask(Register());
}

Task StartView::Register() {
    bool is_registered = false;
    // The callback writes to a local of this coroutine, so the task has to be awaited before that
    // local is read or goes away. If the callback never ran, the login counts as failed.
    const Task registration = ServerDataManager::Login([&is_registered] { is_registered = true; });
    co_await registration;
    if (!is_registered) co_return OnDataLoaded(false);

    // The flag and the listener come before the request, so that even an immediate answer is heard
    // and can be unsubscribed.
    is_awaiting_data_ = true;
    EventCenter::AddListener(EventCode::WEB_LOADING_DATA_COMPLETE, this, &StartView::OnDataLoaded);
    UserDataManager::Instance().LoadServerData(WhileAlive(this, [this] { OnDataLoaded(false); }));
}

// Harmless to call twice or with no wait under way: the exchange lets the listener be removed only
// once for each time it was added.
void StartView::StopAwaitingData() {
    if (std::exchange(is_awaiting_data_, false))
        EventCenter::RemoveListener(EventCode::WEB_LOADING_DATA_COMPLETE, this, &StartView::OnDataLoaded);
}

void StartView::OnDataLoaded(bool loaded) {
    StopAwaitingData();
    // Registering a new player clears the preferences, but the agreement has been accepted.
    PrefsConfig::SetBool(AllPrefs::ShowUserDeal, false);
    if (loaded) {
        DialogControl::Instance().CreateToast("登陆成功，跳转场景中...");
        // The lock stays held on success, or a tap during this 0.35 s could start another login.
        CallAfter(0.35f, [this] { IntoMainScene(); });
    } else {
        DialogControl::Instance().CreateToast(ServerDataManager::Instance().LoginFailure(), kRed);
        IsStartBtnLock = false;
    }
}

void StartView::IntoMainScene() {
    PrefsConfig::SetBool(AllPrefs::FirstLogin, true);
    UserDataManager::Instance().EachLoginInit();
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
}

void StartView::DeleteAccount() {
    // A merge and a deletion would each take the other's end for their own.
    if (IsStartBtnLock) return DialogControl::Instance().CreateToast("正在登录，请稍后再试", kRed);
    // It ends by saving, and would otherwise fail with the start button hidden.
    if (!CanUseFiles()) return;
    // Hidden so that no login can begin while the data is being cleared; the callback brings it
    // back.
    StartBtn->SetActive(false);
    UserDataManager::Instance().ClearAllData(WhileAlive(this, [this] { StartBtn->SetActive(true); }));
}

void StartView::CountDebugPress() {
    Log::Info("Click Debug Btn");
    // With a maximum of 5 and a count from 0, four taps return here and the fifth opens the tools.
    // After that IsOpenDebug stops both the counting and a second opening.
    if (IsOpenDebug || ++ClickDebugNumber < ClickDebugMaxNumber) return;
    Log::SetEnabled(true);
    FPSCounter::Instance().Show();
    DialogControl::Instance().CreateToast("Open Log!", kRed);
    IsOpenDebug = true;
}

}  // namespace spinwright

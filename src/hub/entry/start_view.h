#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// The user agreement. Accepting it broadcasts LOGING_MAINSCENE.
class DealDialog : public Component {
public:
    Ref<ui::Button> MaskBtn, ConfirmBtn;
    Ref<ui::Toggle> AgreeTog;

private:
    void OnFirstFrame() override;
    void Confirm();

    bool IsLook = false;
};

// The title screen: its button registers the player, merges their records and enters the hub.
class StartView : public ViewClass {
public:
    Ref<ui::Button> StartBtn, DealBackBtn, DeleteBtn, DebugBtn;
    Ref<ui::CanvasGroup> mCanvasGroup;
    Ref<SceneObject> DealDialog, DealBackDialog;
    int ClickDebugMaxNumber = 5;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void StartGame();
    // Says why in the log, and shows the login as failed, when the player's files cannot be used.
    bool CanUseFiles();
    void Login();
    Task Register();
    void OnDataLoaded(bool loaded);
    void StopAwaitingData();
    void IntoMainScene();
    void DeleteAccount();
    void CountDebugPress();

    // Whether a login is under way.
    bool IsStartBtnLock = false;
    bool is_awaiting_data_ = false;
    int ClickDebugNumber = 0;
    bool IsOpenDebug = false;
};

void BuildStartView(ui::Builder& screen);

}  // namespace spinwright

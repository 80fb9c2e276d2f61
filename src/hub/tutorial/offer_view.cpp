/*
 * Asks the player in a dialog whether to take the tutorial. A yes opens the overlay and starts its
 * first step after a short wait; a no goes straight to OnFinishAction, which the overlay also
 * calls once its last step is done. That shared ending clears the guide flags, closes the views,
 * loads the main scene and saves the user data.
 */
#include "hub/tutorial/offer_view.h"

#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"
#include "data/sync/server_data_root.h"
#include "framework/constants/names.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "hub/tutorial/novice_guide_view.h"
#include "platform/log.h"

namespace spinwright {

void StartNoviceGuideTipView::OnEnable() {
    DialogControl::Instance().ShowCustomDilaog("是否开始新手引导?", "提示", DialogResult::ConfirmAndCancel,
                                               WhileAlive(this, [this] { OnBtnEnterClick(); }),
                                               WhileAlive(this, [this] { OnBtnSkipClick(); }));
}

void StartNoviceGuideTipView::OnBtnEnterClick() {
    PlayClick();
    Close();
    GuideConst::IsGuide = true;
    // It opens by itself at a login, and would lie over the tab that the first step points at; nor does it
    // greet the player at the end, since the tutorial has done that.
    UIManager::Instance().Close(ResPath::MAINSCENE_UI_RES, UIViewName::UI_NOTICE_BOARD_VIEW);
    PrefsConfig::SetBool(AllPrefs::FirstLogin, false);
    UIManager::Instance().Open(ResPath::GUIDE_UI_RES, UIViewName::UI_NOVICE_GUIDE_VIEW);
    // The reference is taken right after Open, not when the wait ends, and is checked then because
    // the overlay may be gone by that time.
    WaitTimeManager::WaitTime(0.35f, [overlay = NoviceGuideView::_instance()] {
        if (!overlay) return;
        overlay->ExcuteStep(0);
        // An overlay that was started before may still hold the handler, and a second one would
        // run the ending twice.
        if (overlay->onFinshGuide.IsEmpty()) overlay->onFinshGuide.Add(OnFinishAction);
    });
}

void StartNoviceGuideTipView::OnBtnSkipClick() {
    PlayClick();
    OnFinishAction();
    Close();
}

// Static, since the overlay calls it when this view has long been closed.
void StartNoviceGuideTipView::OnFinishAction() {
    Log::Info("------------------------新手引导结束------------------------");
    GuideConst::IsGuide = false;
    UIManager::Instance().CloseAllView(true);
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
    LocalProfile().IsBeginnerGuidance = false;
    ServerDataRoot::Instance().GetUserData().SaveData();
}

void BuildStartNoviceGuideTipView(ui::Builder& screen) {
    screen.Add<StartNoviceGuideTipView>().m_UILayer = AllEnum::UILayerType::UI_GuideView;
}

}  // namespace spinwright

/*
 * Ask leads no further than the video. Restart is for the handler of its reward, such as GetAward
 * on the completion screen.
 */
#include "making/screens/carve_again.h"

#include "framework/ads/ad_manager.h"
#include "framework/ads/sdk_const_define.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/views/screen.h"
#include "making/gyro/generate_manager.h"

namespace spinwright::CarveAgain {

void Ask() {
    DialogControl::Instance().ShowCustomDilaog(
        "是否观看广告,重新雕刻陀螺!", "提示", DialogResult::ConfirmAndCancel,
        [] { AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_AGAINGRAVER()); }, nullptr);
}

void Restart() {
    GenerateManager::Instance().OnRelease();
    GenerateManager::Instance().OnInit();
    UIManager& views = UIManager::Instance();
    // The wish may come from either screen, so both are closed, and the carving screen has to
    // close before it can open afresh.
    views.Close(ResPath::GENERATE_UI_RES, UIViewName::UI_COMPLETE_GYRO_VIEW);
    views.Close(ResPath::GENERATE_UI_RES, UIViewName::UI_GENERATE_GYRO_VIEW);
    views.Open(ResPath::GENERATE_UI_RES, UIViewName::UI_GENERATE_GYRO_VIEW);
}

}  // namespace spinwright::CarveAgain

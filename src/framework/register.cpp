/*
 * Binds the shared dialogs and toasts to their view names under one common resource path, and
 * hooks a reset of the framework's lasting state into shutdown.
 */
#include "framework/register.h"

#include "framework/dialogs/busy_views.h"
#include "framework/dialogs/custom_dialog_view.h"
#include "framework/dialogs/toast_views.h"
#include "framework/shell/game_data.h"
#include "framework/shell/guide.h"

namespace spinwright {

void RegisterFramework() {
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_ASYNLOADING_VIEW, BuildAsynLoadingView);
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_LOADING_VIEW, BuildLoadingView);
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_RECONNECTNETWORK_VIEW, BuildReConnectNetworkView);
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_CUSTOM_DIALOG_VIEW, BuildDialogView);
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_DIALOG_INFO_VIEW, BuildDialogInfoView);
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_UTOAST_VIEW, BuildUToastView);

    // The tutorial flag and the game data are globals that no scene owns, so without this a second
    // run in the same process would begin with the old values.
    AtShutdown([] {
        GameData::Reset();
        CustomDialogDifine::Reset();
        GuideConst::IsGuide = false;
    });
}

}  // namespace spinwright

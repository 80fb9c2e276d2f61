/*
 * Ties the names of the reward views and scenes to the functions that build them. RegisterRewards
 * only hands over function pointers and builds nothing itself. A view is registered with a
 * resource path, its name and its builder, a scene with its name and builder alone.
 */
#include "rewards/register.h"

#include "engine/scene/scenes.h"
#include "framework/constants/names.h"
#include "rewards/awards/award_display_view.h"
#include "rewards/boxes/box_award_view.h"
#include "rewards/catalogue/illustrated_scene.h"
#include "rewards/catalogue/illustrated_view.h"
#include "rewards/collections/collect_scene.h"
#include "rewards/collections/glue_collect_view.h"
#include "rewards/collections/gyro_collect_view.h"
#include "rewards/collections/prop_collect_view.h"
#include "rewards/collections/recycle_view.h"
#include "rewards/collections/use_glue_view.h"
#include "rewards/settlement/register.h"

namespace spinwright {

void RegisterRewards() {
    // The settlement has a registration function of its own, which is run from here, so one call
    // to RegisterRewards covers both.
    RegisterSettlement();
    RegisterView(ResPath::MAINSCENE_UI_RES, UIViewName::UI_BOX_AWARD_VIEW, BuildBoxAwardView);
    RegisterView(ResPath::COMMON_UI_RES, UIViewName::UI_AWARD_DISPLAY_VIEW, BuildAwardDisplayView);

    Scenes::Register(SceneNameDefine::CollectScene, BuildCollectScene);
    RegisterView(ResPath::COLLECT_UI_RES, UIViewName::UI_COLLECT_GYRO_VIEW, BuildGyroCollectView);
    RegisterView(ResPath::COLLECT_UI_RES, UIViewName::UI_COLLECT_SKIN_VIEW, BuildSkinCollectView);
    RegisterView(ResPath::COLLECT_UI_RES, UIViewName::UI_COLLECT_DESIGN_VIEW, BuildDesignCollectView);
    RegisterView(ResPath::COLLECT_UI_RES, UIViewName::UI_COLLECT_PROP_VIEW, BuildGlueCollectView);
    RegisterView(ResPath::COLLECT_UI_RES, UIViewName::UI_COLLECT_GOODSBAR_VIEW, BuildGoodsTogsView);
    RegisterView(ResPath::COLLECT_UI_RES, UIViewName::UI_RECYCLE_VIEW, BuildRecycleView);
    // Built by the collections' glue code, but registered under the battle's resource path, unlike
    // the collection views above.
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_FIXGYRO_VIEW, BuildUseGlueView);

    Scenes::Register(SceneNameDefine::illustratedScene, BuildIllustratedScene);
    RegisterView(ResPath::ILLUSTRATED_UI_RES, UIViewName::UI_ILLUSTRATED_VIEW, BuildIllustratedView);
}

}  // namespace spinwright

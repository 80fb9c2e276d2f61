#include "battle/register.h"

#include "battle/arena/arena.h"
#include "battle/battle_scene.h"
#include "battle/launch/lancher_gyro_state.h"
#include "battle/launch/launch_views.h"
#include "engine/scene/scenes.h"
#include "framework/constants/names.h"

namespace spinwright {

void RegisterBattle() {
    Scenes::Register(SceneNameDefine::BattleScene, BuildBattleScene);
    RegisterTemplate(kArrowTemplatePath, BuildAimArrow);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_LANCHER_TIP_VIEW, BuildLancherTipView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_APPEND_ATTRIBUTE_VIEW, BuildAppendAttributeView);
}

}  // namespace spinwright

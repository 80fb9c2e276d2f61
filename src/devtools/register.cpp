/*
 * Gives each developers' scene a name and the function that builds it. The name is the key the
 * scene is registered under, and the builder receives the scene's object to fill, so the work of
 * building stays in the demo, editor and showcase code. The last step adds a second path for a UI
 * template that the menu's demo needs.
 */
#include "devtools/register.h"

#include "devtools/cheats/modifier_test.h"
#include "devtools/demos/battle_demos.h"
#include "devtools/demos/npc_control.h"
#include "devtools/demos/pool_demos.h"
#include "devtools/demos/service_demos.h"
#include "devtools/editors/profile_editor.h"
#include "devtools/showcase/showcase.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "framework/views/screen.h"

namespace spinwright {

void RegisterDevtools() {
    // Nothing but the persistent root: a quiet place to try a service out.
    Scenes::Register("Empty", [](SceneObject&) {});
    Scenes::Register("Showcase", BuildShowcaseScene);
    Scenes::Register("SkinSheet", BuildSkinSheetScene);

    Scenes::Register("Cheats", BuildCheatScene);
    Scenes::Register("DesignEditor", BuildDesignEditorScene);
    Scenes::Register("GyroEditor", BuildGyroEditorScene);
    Scenes::Register("EnemyLineUp", BuildEnemyLineUpScene);

    Scenes::Register("PatrolDemo", BuildPatrolScene);
    Scenes::Register("PoolDemo", BuildPoolScene);
    Scenes::Register("ItemPoolDemo", BuildItemPoolScene);
    Scenes::Register("TimerDemo", BuildTimerScene);
    Scenes::Register("DialogDemo", BuildDialogScene);
    Scenes::Register("CameraEffectDemo", BuildCameraEffectScene);
    Scenes::Register("ScoringDemo", BuildScoringScene);
    Scenes::Register("BattleStateDemo", BuildBattleStateScene);
    Scenes::Register("BattleMenuDemo", BuildBattleMenuScene);
    Scenes::Register("RadarDemo", BuildRadarScene);
    Scenes::Register("BattleManagerDemo", BuildBattleManagerScene);

    // The menu's demo takes the battle's own template from another folder.
    const std::string menu = std::string("/") + UIViewName::UI_READYPLAYVIEW_VIEW;
    // The battle folder is read inside the loader, not at this point. The loader keeps its own
    // copy of `menu`, because the local string is gone once this function returns.
    Resources::Register<Template>(ResPath::OTHER_UI_RES + menu, [menu] {
        return Resources::Load<Template>(ResPath::BATTLE_UI_RES + menu);
    });
}

}  // namespace spinwright

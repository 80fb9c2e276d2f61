/*
 * Registers the gyro and bench templates, then hands over the builders of the making scene and its
 * three screens as functions, uncalled.
 */
#include "making/register.h"

#include "engine/scene/scenes.h"
#include "framework/constants/names.h"
#include "making/bench/bench_templates.h"
#include "making/gyro/gyro_templates.h"
#include "making/scene/generate_scene.h"
#include "making/screens/complete_gyro_view.h"
#include "making/screens/generate_gyro_view.h"
#include "making/screens/select_skin_and_design_view.h"

namespace spinwright {

void RegisterMaking() {
    RegisterGyroTemplates();
    RegisterBenchTemplates();
    Scenes::Register(SceneNameDefine::GenerateScene, BuildGenerateScene);
    // Screens are opened and closed by this pair of resource path and name, so both have to match
    // calls such as those in CarveAgain::Restart.
    RegisterView(ResPath::GENERATE_UI_RES, UIViewName::UI_SELECT_SKIN_AND_DESIGN_VIEW,
                 BuildSelectSkinAndDesignView);
    RegisterView(ResPath::GENERATE_UI_RES, UIViewName::UI_GENERATE_GYRO_VIEW, BuildGenerateGyroView);
    RegisterView(ResPath::GENERATE_UI_RES, UIViewName::UI_COMPLETE_GYRO_VIEW, BuildCompleteGyroView);
}

}  // namespace spinwright

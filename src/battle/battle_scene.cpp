/*
 * Builds the battle scene and handles what surrounds a visit to it. The camera comes first,
 * because the close-up settings, BattleControl and BattleSceneManager all use it; the arena, the
 * market and the stands follow. The manager requests the reward ads, opens the first two views and
 * switches the music on arrival and on leaving.
 */
#include "battle/battle_scene.h"

#include "battle/arena/arena.h"
#include "battle/battle_control.h"
#include "battle/lineup/stands.h"
#include "framework/ads/ad_manager.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/scene_base.h"
#include "framework/views/screen.h"
#include "making/cameras/close_up_view.h"

namespace spinwright {
namespace {

class BattleSceneManager : public SceneBase {
public:
    Ref<Camera> BattleCamera;

private:
    void OnSceneCreate() override {
        AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_GETBOX());
        AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_REMATCHING());
    }

    void OnFirstFrame() override {
        AudioManager::Instance().PlayBGM(AssetsName::AudioName::BATTLESCENE_BGM);
        StackCamera(*BattleCamera);
        UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_READYPLAYVIEW_VIEW);
        UIManager::Instance().Open(ResPath::BATTLE_UI_RES, UIViewName::UI_SHOW_BATTLE_GYRO_VIEW);
    }

    void OnSceneDestroy() override { AudioManager::Instance().PlayBGM(AssetsName::AudioName::MAINSCENE_BGM); }
};

}  // namespace

void BuildBattleScene(SceneObject& scene) {
    // Starts 1.95 above the point it looks at and 5.7 away along z, so it looks down at about 19
    // degrees. BattleControl records this placement as the one to come back to.
    Camera& camera = AddSceneCamera(scene, "BattleCamera", kStandsCenter + Vec3(0, 2.5f, -5.7f),
                                    kStandsCenter + Vec3(0, 0.55f, 0), 70);
    // BattleControl asks the camera's own object for this component, so the settings belong there.
    auto& close_up = camera.Object().Add<CloseUpView>();
    close_up.distance = 2.8f;
    close_up.height = 1.9f;
    close_up.moveSpeed = 2.5f;
    close_up.isRotateCamera = true;

    auto& control = scene.AddChild("BattleControl").Add<BattleControl>();
    control.mCamera = camera;
    control.mPlace = AddArena(scene);
    AddMarketSquare(scene);
    AddStands(scene);
    scene.AddChild("BattleSceneManager").Add<BattleSceneManager>().BattleCamera = camera;
}

}  // namespace spinwright

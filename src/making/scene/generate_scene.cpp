#include "making/scene/generate_scene.h"

#include "art/materials/effects.h"
#include "art/models/props.h"
#include "art/models/workshop.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/sdk_const_define.h"
#include "framework/shell/audio_manager.h"
#include "framework/views/screen.h"
#include "making/bench/bench_camera.h"
#include "making/bench/cut_controller.h"
#include "making/bench/cutting_effect_controller.h"
#include "making/gyro/generate_manager.h"
#include "making/scene/lathe.h"
#include "making/scene/preview_rig.h"

namespace spinwright {
namespace {

// Two sets stand around the origin, where the parts are. Each camera sees the parts and one of the sets.
constexpr int kLatheLayer = 9, kDisplayLayer = 10;
// The bench stacks the finished gyro from here up.
constexpr float kPedestalTop = -0.5f;
constexpr float kBenchView = 13.5f;

Camera& AddCamera(SceneObject& scene, std::string name, int set, Vec3 position, Vec3 look_at,
                  float field_of_view) {
    Camera& camera = AddSceneCamera(scene, std::move(name), position, look_at, field_of_view);
    camera.layer_mask = 1u | 1u << set;
    return camera;
}

void BuildDisplaySet(SceneObject& set) {
    constexpr float kFloor = -1.05f, kScale = 0.52f;
    // The fog's distances shrink with the room.
    art::AddWorkshop(set, {.light = WorkLight(5.4f / kScale, 7.2f / kScale),
                           .pose = {.at = {0, kFloor, 0.7f}, .scale = kScale}});
    art::Pedestal(0.52f, kPedestalTop - kFloor)
        .Shadow({0, kPedestalTop - kFloor + 0.004f, 0}, {0.36f, 0.36f}, 0.5f)
        .Halo({0, 0.95f, 0.9f}, 1.1f, theme::kGold.WithAlpha(0.14f))
        .Place(set, "Pedestal", {.at = {0, kFloor, 0}});
    art::AddGlints(set, {0.55f, 0.5f, 0.3f}).settings.size = {0.06f, 0.14f};
}

}  // namespace

void GenerateSceneManager::OnSceneCreate() {
    AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_AGAINGRAVER());
}

void GenerateSceneManager::OnFirstFrame() {
    AudioManager::Instance().StopBGM();
    for (const auto& camera : {maskCamera, mainCamera, completeCamera}) StackCamera(*camera);
    UIManager::Instance().Open(ResPath::GENERATE_UI_RES, UIViewName::UI_SELECT_SKIN_AND_DESIGN_VIEW);
}

void GenerateSceneManager::OnSceneDestroy() {
    // The player may leave in the middle of a cut, and its sound lives on the persistent root.
    AudioManager::Instance().StopNormalAudio();
    AudioManager::Instance().PlayBGM(AssetsName::AudioName::MAINSCENE_BGM);
}

void BuildGenerateScene(SceneObject& scene) {
    auto& manager = scene.AddChild("GenerateSceneManager").Add<GenerateSceneManager>();
    // A long lens, so that the block's edge is where the blade and the design say it is.
    manager.mainCamera =
        AddCamera(scene, kBenchCamera, kLatheLayer, kBenchEye, {kBenchEye.x, kBenchEye.y, 0}, kBenchView);
    manager.mainCamera->Object().Add<BenchCamera>(kBenchEye, kBenchView);
    manager.maskCamera = AddCamera(scene, kSelectCamera, kDisplayLayer, {0, 0.4f, -5}, {0, -0.62f, 0}, 40);
    manager.completeCamera =
        AddCamera(scene, kCompleteCamera, kDisplayLayer, {0, 0.8f, -4.6f}, {0, -0.42f, 0}, 40);

    SceneObject& display = scene.AddChild("Display");
    BuildDisplaySet(display);
    display.SetLayerOfTree(kDisplayLayer);
    scene.AddChild("SelectSkinAndDesignView", {0, kPedestalTop, 0}).Add<PreviewRig>();

    SceneObject& bench = scene.AddChild("Bench");
    bench.Add<GenerateManager>();
    BuildLathe(bench);
    auto& blades = bench.AddChild("CutController").Add<CutController>();
    blades.currentCamera = manager.mainCamera;
    blades.leftBorder_coef = 0.08f;
    BuildCuttingEffects(bench.AddChild("CuttingEffects"));
    bench.SetLayerOfTree(kLatheLayer);
}

}  // namespace spinwright

/*
 * Assembles the persistent root as a tree of recipes. AddPersistentRoot places a holder object in
 * the scene and hands it BuildRoot, which adds the managers, then the cameras, then the interface.
 * Services registered in Seams come last and receive the same root.
 */
#include "art/kit/builder.h"
#include "engine/resources/resources.h"
#include "framework/ads/ad_card.h"
#include "framework/ads/device_services.h"
#include "framework/core/seams.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/game_root.h"
#include "framework/shell/k_scene_manager.h"
#include "framework/shell/scene_base.h"
#include "framework/tools/fps_counter.h"
#include "framework/views/ui_manager.h"

namespace spinwright {
namespace {

void BuildCameras(SceneObject& object) {
    auto& manager = object.Add<CameraManager>();
    manager.mainCamera = object.AddChild("MainCamera").Add<Camera>();
    // It draws only the sky; the scenes bring the cameras that see them.
    manager.mainCamera->layer_mask = 0;
    manager.mainCamera->background = theme::kInk;
    manager.SkyMats = {Resources::Load<Material>("Materials/NightSky")};
}

void BuildInterface(SceneObject& object) {
    const ui::Builder canvas = ui::AddCanvas(object);
    // UIManager::SwitchScreenOrientation requires this scaler on its parent object, so it belongs
    // on the object that holds the UIManager group.
    object.GetOrAdd<ui::CanvasScaler>();
    const ui::Builder manager = canvas.Group("UIManager");
    manager.Add<ui::Canvas>();
    // UIManager parents the views it creates or shows to this group, so it must be set before the
    // first view is opened.
    manager.Add<UIManager>().mainCanvas = manager.Group("MainCanvas").Object();
    BuildAdCard(canvas.Group("AdCard"));
}

void BuildRoot(SceneObject& root) {
    root.SetTag(GameTags::GAME_ROOT);
    root.Add<GameRoot>();
    root.Add<KSceneManager>();
    root.Add<FPSCounter>();
    root.Add<AnalyticsStarter>();
    root.AddChild("iOSHolder").Add<iOSHolder>();
    root.AddChild("AudioManager").Add<AudioManager>();
    BuildCameras(root.AddChild("CameraManager"));
    BuildInterface(root.AddChild("UIRoot"));
    // Running these after the built-in parts lets a service rely on the cameras and the interface
    // being there already.
    for (const Recipe& service : Seams::Get().root_services) service(root);
}

}  // namespace

void AddPersistentRoot(SceneObject& scene) {
    Build("DontDestroyObj", &scene, [](SceneObject& object) {
        object.Add<DontDestroyObj>().mGameRoot = {"GameRoot", BuildRoot};
    });
}

}  // namespace spinwright

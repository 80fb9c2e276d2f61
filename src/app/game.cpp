#include "app/game.h"

#include "app/wiring.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/ads/device_services.h"
#include "framework/shell/scene_base.h"
#include "framework/views/ui_manager.h"

namespace spinwright {

Game::Game(const GameOptions& options) : device_(options.device) {
    Log::SetEnabled(true);
    if (platform::Settings().server_host.empty()) local_server_ = std::make_unique<LocalServer>();
    engine_ = std::make_unique<Engine>(options.window);
    render::SetEdgeSmoothing(platform::Settings().edge_smoothing);
    RegisterContent();
    FillSeams();
    if (!Scenes::Exists(options.scene)) {
        throw platform::StartupError("没有名为 " + options.scene + " 的场景，--list-scenes 可列出全部场景");
    }

    AndroidPermissionMsg::permissionList().push_back("android.permission.READ_PHONE_STATE");
    AndroidPermissionMsg::StartCheckPermission();

    if (options.scene != SceneNameDefine::LoginScene) AddPersistentRoot(World::Get().Scene());
    Scenes::Load(options.scene);
}

Game::~Game() {
    // Screens lean on the services when they close, so they go while those are still there.
    Application::Quit();
    if (auto* views = World::Get().FindComponent<UIManager>()) views->CloseAllView(true);
    engine_.reset();
}

}  // namespace spinwright

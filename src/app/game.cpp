#include "app/game.h"

#include "app/wiring.h"
#include "data/sync/remade_folder.h"
#include "engine/core/guard.h"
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
    // A quit from one of the game's own dialogs has not been through the close's look, and a folder deleted
    // since the device's last look would otherwise be made again only by the first save of the quit.
    Guarded("the last look at the data folder", LookAtDataFolder);
    // Screens lean on the services when they close, so they go while those are still there.
    Application::Quit();
    if (auto* views = World::Get().FindComponent<UIManager>()) views->CloseAllView(true);
    engine_.reset();
}

}  // namespace spinwright

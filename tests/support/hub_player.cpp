/*
 * Drives the game from the login to the hub and back by taps, waiting after each change of scene
 * until the loading view has gone. PressStart leads into LogIn, and LogIn into ReachHub, which
 * also clears away the screens that may come first.
 */
#include "support/hub_player.h"

#include "framework/constants/names.h"
#include "framework/shell/k_scene_manager.h"

namespace spinwright::HubPlayer {

void AwaitScene(Driver& game, const std::string& scene) {
    game.Until(scene, [&] { return KSceneManager::Instance().CurrentScene() == scene; });
    game.UntilGone("AsynLoadingView");
    game.Frames(2);
}

void LogIn(Driver& game) {
    PressStart(game);
    AwaitScene(game, SceneNameDefine::MainScene);
}

void PressStart(Driver& game) {
    game.Tap("StartBtn");
    if (game.Sees("DealDialog")) {
        game.Tap("AgreeTog");
        game.Tap("DealDialog/ConfirmBtn");
    }
}

void ReachHub(Driver& game) {
    LogIn(game);
    if (game.Sees("StoryView")) {
        game.Tap("SkipBtn");
        game.Tap("CancelBtn");
        game.Until("MainView");
        // Leaving the story brings up the main scene once more, so the wait that LogIn has done
        // must be repeated.
        AwaitScene(game, SceneNameDefine::MainScene);
    }
    if (game.Sees("NoticeBoardView")) game.Tap("NoticeBoardView/CloseBtn");
}

void Visit(Driver& game, const std::string& tab_or_model, const std::string& scene) {
    game.Tap(tab_or_model);
    AwaitScene(game, scene);
}

void Return(Driver& game, const std::string& button) {
    game.Tap(button);
    AwaitScene(game, SceneNameDefine::MainScene);
    // Asks for one control each of the menu, the top bar and the bottom bar.
    for (const char* control : {"MainView/RankBtn", "TopBarView/UserInfoBtn", "BottomBarView/BattleTog"})
        game.PointOf(control);
}

}  // namespace spinwright::HubPlayer

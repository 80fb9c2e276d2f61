#include "framework/core/seams.h"
#include "framework/core/wait_time_manager.h"
#include "framework/shell/k_scene_manager.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

using SceneSwitchTest = GameTest;

TEST_F(SceneSwitchTest, EverySceneIsReachedBySavingReleasingCancellingAndLoading) {
    using namespace SceneNameDefine;
    SavedPlayer().Install(options.game.device.data_dir);
    Start();
    game->Until("LoginView");
    const Ref<KSceneManager> scenes = KSceneManager::Instance();

    std::vector<std::string> steps;
    TaskHandle timer;
    Seams& seams = Seams::Get();
    const Seams real = seams;
    seams.save_stores = [&] {
        steps.push_back("save");
        real.save_stores();
    };
    seams.release_steps.push_back([&] {
        steps.push_back("release");
        // Even what the last release step starts is cancelled.
        timer = WaitTimeManager::WaitTime(0.1f, [&] { steps.push_back("timer"); });
    });

    for (const char* scene :
         {MainScene, GenerateScene, BattleScene, ShopScene, CollectScene, illustratedScene, LoginScene}) {
        SCOPED_TRACE(scene);
        steps.clear();
        scenes->AsynLoadScene(scene);
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_NE(scenes->CurrentScene(), scene);
        EXPECT_TRUE(game->Sees("AsynLoadingView"));
        HubPlayer::AwaitScene(*game, scene);
        EXPECT_THAT(steps, testing::ElementsAre("save", "release"));
        EXPECT_EQ(&KSceneManager::Instance(), scenes.Get());
    }
    seams = real;
}

}  // namespace
}  // namespace spinwright

#include "framework/core/seams.h"
#include "framework/core/wait_time_manager.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/k_scene_manager.h"
#include "support/game_test.h"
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

    // The making scene is quiet so that the cuts can be heard; only the battle has music of its own.
    const struct {
        const char* scene;
        const char* music;
    } visits[] = {{MainScene, nullptr},           {GenerateScene, ""},
                  {BattleScene, "battle"},        {ShopScene, "MainSceneBGM"},
                  {CollectScene, "MainSceneBGM"}, {illustratedScene, "MainSceneBGM"},
                  {LoginScene, "MainSceneBGM"}};
    const AudioSource& music = *AudioManager::Instance().m_BgAudioSource;
    for (const auto& [scene, playing] : visits) {
        SCOPED_TRACE(scene);
        steps.clear();
        scenes->AsynLoadScene(scene);
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_NE(scenes->CurrentScene(), scene);
        EXPECT_TRUE(game->Sees("AsynLoadingView"));
        game->Until(scene, [&] { return scenes->CurrentScene() == scene; });
        // The new scene takes its first frames behind the loading view.
        game->Wait(0.3f);
        EXPECT_TRUE(game->Sees("AsynLoadingView"));
        game->UntilGone("AsynLoadingView", 0.2f);
        EXPECT_THAT(steps, testing::ElementsAre("save", "release"));
        EXPECT_EQ(&KSceneManager::Instance(), scenes.Get());
        if (playing) {
            EXPECT_EQ(music.IsPlaying() ? music.clip->Name() : "", playing);
        }
    }
    seams = real;
}

}  // namespace
}  // namespace spinwright

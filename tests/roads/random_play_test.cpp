/*
 * Plays the game with random input, once per seed, and fails on a reported fault or when one scene
 * lasts too long. The test saves a well-stocked player, reaches the hub, and then alternates
 * between checking the state and doing one random act. A single generator, seeded with the test
 * parameter, makes the choices in those acts, and the game receives the same seed, so a failing
 * seed can be tried again.
 */
#include <random>

#include "drive/finder.h"
#include "engine/core/game_time.h"
#include "engine/core/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "framework/shell/k_scene_manager.h"
#include "framework/views/ui_manager.h"
#include "support/drill_scale.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

// Taps, drags and types at random.
class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to limit - 1. The limit must not be zero, since the remainder would be undefined.
    int Below(std::size_t limit) { return static_cast<int>(chance_() % limit); }
    Vec2 AnyPoint() { return {Below(Screen::Width()), Below(Screen::Height())}; }

    // Tries the controls in random order and taps the first active one that PressTarget names for
    // its own middle, so a covered control is passed over. If none qualifies, nothing is tapped.
    void TapAControl() {
        auto controls = UIManager::Instance().mainCanvas->GetAllInTree<ui::Control>();
        std::ranges::shuffle(controls, chance_);
        for (ui::Control* control : controls) {
            if (!control->Object().IsActiveInTree()) continue;
            const Box2 box = control->GetRect().ScreenBox();
            const Vec2 middle = (box.min + box.max) / 2.0f;
            if (ui::PressTarget(middle) == &control->Object()) return game->Tap(middle);
        }
    }

    void Act() {
        constexpr Key kKeys[] = {Key::Enter, Key::Escape, Key::Backspace, Key::Space, Key{'p'}};
        constexpr const char* kTexts[] = {"陀螺", "<color=red>", "a_1", "\"%&\\"};
        // The bounds are cumulative: of 100 rolls, 60 tap a control, 18 tap a point, 14 drag, 3
        // press a key, 4 type and 1 skips 0 to 11 hours.
        const int roll = Below(100);
        if (roll < 60)
            TapAControl();
        else if (roll < 78)
            game->Tap(AnyPoint());
        else if (roll < 92)
            game->Drag(AnyPoint(), AnyPoint(), 0.3f);
        else if (roll < 95)
            game->PressKey(kKeys[Below(std::size(kKeys))]);
        else if (roll < 99)
            game->Type(kTexts[Below(std::size(kTexts))]);
        else
            game->Skip(Below(12));
        game->Frames(Below(20));
    }

private:
    std::mt19937 chance_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlay, BreaksNothingAndIsNeverTrapped) {
    constexpr double kSeconds = 120, kLongestStay = 1200;
    SavedPlayer player;
    player.profile.SetCurGold(50000);
    for (int kind = 1; kind <= 4; ++kind) {
        player.AddGyro(0.9f, kind * 3 + 1, kind);
        player.AddBox(kind, 0);
        player.AddSkin(kind + 1, 3);
        player.AddGlue(1);
    }
    player.Install(options.game.device.data_dir);
    options.seed = GetParam();
    Start();
    HubPlayer::ReachHub(*game);

    const double began = GameTime::Now(), end = began + kSeconds * DrillScale();
    std::string scene;
    const DrillClock clock;
    for (double entered = 0; GameTime::Now() < end && !clock.IsUp(); Act()) {
        // The exchange stores the current scene and returns the one from the pass before, so a
        // difference restarts the count of the stay.
        if (std::exchange(scene, KSceneManager::Instance().CurrentScene()) !=
            KSceneManager::Instance().CurrentScene())
            entered = GameTime::Now();
        ASSERT_LT(GameTime::Now() - entered, kLongestStay) << Finder::DescribeScreen();
        ASSERT_THAT(game->TakeFaults(), testing::IsEmpty()) << Finder::DescribeScreen();
    }
    RecordProperty("game_hours", std::to_string((GameTime::Now() - began) / 3600));
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 5));

}  // namespace
}  // namespace spinwright

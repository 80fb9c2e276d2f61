/*
 * Runs a test against a live Driver. Start builds one from the options, Look and Picture save what
 * it shows, and Quit ends it and expects that no faults are left. The options outlive each game,
 * which is how one Start hands its data folder and its time to the next.
 */
#include "support/game_test.h"

#include "art/theme.h"
#include "drive/finder.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "framework/dialogs/toast_views.h"
#include "platform/clock.h"

namespace spinwright {

GameTest::GameTest() {
    Log::SetConsoleLevel(std::getenv("SPINWRIGHT_VERBOSE") ? Log::Level::Info : Log::Level::Fault);
    options.game.device.data_dir = folder / "data";
    // Noon in the middle of a month, so that no test meets a midnight by chance.
    options.start_time = platform::Clock::ToUnix({2027, 3, 10, 12});
}

GameTest::~GameTest() {
    Quit();
}

void GameTest::Start(const std::string& scene) {
    Quit();
    options.game.scene = scene;
    game = std::make_unique<Driver>(options);
}

void GameTest::Quit() {
    if (!game) return;
    // Read while the game still stands, so that the next Start begins at the time this one had
    // reached.
    options.start_time = platform::Clock::Now();
    game->Quit();
    EXPECT_THAT(game->TakeFaults(), testing::IsEmpty());
    game.reset();
}

void GameTest::Look(const std::string& view) {
    game->Until(view);
    // A caller that asks for the loading view itself wants it in the picture, so only other views
    // wait for it to go.
    if (view != "AsynLoadingView") game->UntilGone("AsynLoadingView");
    game->Wait(0.4f);
    Picture(view);
}

void GameTest::Picture(const std::string& name) {
    game->Shot(platform::ProgramFolder() / "screens" / (name + ".png"));
}

std::string GameTest::FindToastFault() {
    // Scales the margin from the canvas's reference width to this screen: at half that width the
    // margin is half as wide.
    const float margin = theme::kMargin * Screen::Width() / ui::CanvasScaler::kReferenceWidth;
    const Box2 safe{Vec2(margin), Screen::Size() - margin};
    std::vector<std::pair<std::string, Box2>> plates;
    for (SceneObject* toast : Finder::Matches("UToastView")) {
        const auto& view = toast->Require<UToastView>();
        plates.emplace_back(view.Content, view.plate->GetRect().ScreenBox());
    }
    for (auto one = plates.begin(); one != plates.end(); ++one) {
        const auto& [text, box] = *one;
        // A plate inside the safe area equals its own intersection with it, so a difference means
        // that some edge sticks out.
        if (box.Intersection(safe) != box)
            return fmt::format("{} reaches from ({}, {}) to ({}, {}), past the margin of a screen of {}x{}",
                               text, box.min.x, box.min.y, box.max.x, box.max.y, Screen::Width(),
                               Screen::Height());
        // Looking only at earlier plates checks each pair once and no plate against itself.
        for (auto other = plates.begin(); other != one; ++other) {
            if (!box.Intersection(other->second).IsEmpty()) return text + " covers " + other->first;
        }
    }
    return "";
}

}  // namespace spinwright

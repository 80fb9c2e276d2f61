#include "support/game_test.h"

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
    options.start_time = platform::Clock::Now();
    game->Quit();
    EXPECT_THAT(game->TakeFaults(), testing::IsEmpty());
    game.reset();
}

void GameTest::Look(const std::string& view) {
    game->Until(view);
    if (view != "AsynLoadingView") game->UntilGone("AsynLoadingView");
    game->Wait(0.4f);
    Picture(view);
}

void GameTest::Picture(const std::string& name) {
    game->Shot(platform::ProgramFolder() / "screens" / (name + ".png"));
}

}  // namespace spinwright

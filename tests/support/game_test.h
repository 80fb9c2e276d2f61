#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "drive/driver.h"
#include "platform/temporary_folder.h"

namespace spinwright {

// A test that plays the real game in a fresh data folder. It fails on any logged exception or missing
// resource that the test has not taken with game->TakeFaults().
class GameTest : public testing::Test {
protected:
    // A scene with nothing but the persistent root, for tests that need no screen.
    static constexpr const char* kEmptyScene = "Empty";

    GameTest();
    ~GameTest() override;

    // Starts the game, after quitting one that runs. The data folder and the calendar carry over.
    void Start(const std::string& scene = SceneNameDefine::LoginScene);
    void Quit();
    // Waits for the screen, lets it settle, and leaves its picture in the build folder's screens/.
    void Look(const std::string& view);
    // Leaves a picture of this very frame there.
    void Picture(const std::string& name);
    // What is wrong with the toasts on the screen: two plates that overlap, or one past the screen's margin.
    // Empty when nothing is.
    static std::string FindToastFault();

    platform::TemporaryFolder folder;
    // What the next Start uses.
    DriverOptions options;
    std::unique_ptr<Driver> game;
};

}  // namespace spinwright

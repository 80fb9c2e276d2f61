/*
 * Gives tests a saved player and the steps they share on the way through the hub. The player is
 * written to the data folder at the first Enter alone, so a test sets up `player` before it, and
 * later entries find what the game has saved since. The static accessors look into the running
 * game's stores and not into `player`, which still holds what the test put in.
 */
#pragma once

#include "data/data_test.h"
#include "engine/ui/widgets.h"
#include "rewards/boxes/box_shelf.h"
#include "support/hub_player.h"

namespace spinwright {

// Plays the shelf and the collections as `player`.
class RewardsTest : public DataTest {
protected:
    void Enter(const std::string& scene) {
        if (!std::exchange(installed_, true)) player.Install(DataDir());
        GameTest::Start(scene);
        game->Wait(0.5f);
    }

    void EnterHub() {
        Enter(SceneNameDefine::LoginScene);
        HubPlayer::ReachHub(*game);
    }

    // Restarts and takes the server's copy, which undoes whatever was not uploaded.
    void LogInAgain() {
        Start();
        ASSERT_TRUE(LogIn());
    }

    void WatchVideo(const std::string& button) {
        game->Tap(button);
        game->Tap("AdRewardBtn");
        game->Frames(3);
    }

    void AcceptAwards() {
        auto& button = game->Find("AwardDisplayView/ConfirmBtn").Require<ui::Button>();
        // The button can be found before it takes a press, so a tap sent at once would be lost.
        game->Until("the last award", [&] { return button.IsInteractable(); });
        game->Tap(button.Object());
    }

    std::string TextOf(const std::string& name) const {
        return game->Find(name).Require<ui::Text>().PlainText();
    }

    // The cells of the open list that the filter lets through.
    std::vector<SceneObject*> ShownCells() const {
        std::vector<SceneObject*> cells = game->Find("Mask/Content").Children();
        // Cells that the filter holds back stay children of the content and are merely inactive.
        std::erase_if(cells, [](const SceneObject* cell) { return !cell->IsActive(); });
        return cells;
    }

    static const auto& Boxes() { return Stores().GetUserTreasureBoxData().GetInfos()->InfosList; }
    static UserGyroAllInfos& Gyros() { return *Stores().GetUserGyroData().GetInfos(); }
    static const UserGyroSkinAllInfos& Skins() { return *Stores().GetUserGyroSkinData().GetInfos(); }
    static const UserGlueAllInfos& Glue() { return *Stores().GetUserGlueData().GetInfos(); }

    SavedPlayer player;

private:
    bool installed_ = false;
};

}  // namespace spinwright

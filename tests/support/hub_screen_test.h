/*
 * Gives hub tests a prepared player and short ways to compare what the screen shows, what the game
 * holds and what the server keeps. A test sets up the player, then calls Enter, and only after
 * that can it open views or read from the running game.
 */
#pragma once

#include "data/stores/user_data_root.h"
#include "engine/ui/text.h"
#include "framework/views/screen.h"
#include "platform/clock.h"
#include "platform/records/json_records.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {

// Plays the hub's screens as `player`, starting at noon so that no midnight comes by chance.
class HubScreenTest : public GameTest {
protected:
    HubScreenTest() { options.start_time = platform::Clock::ToUnix({2024, 5, 6, 12}); }

    void Enter() {
        // The files and the server's records must be in place before the game starts. Changes made
        // to the player afterwards do not reach them by themselves.
        player.Install(options.game.device.data_dir);
        LogInAgain();
    }

    // Restarts, and takes the server's copy on the way to the hub.
    void LogInAgain() {
        Start();
        HubPlayer::ReachHub(*game);
    }

    void Open(const std::string& button, const std::string& view) {
        game->Tap(button);
        game->Until(view);
        game->Wait(0.5f);
    }

    std::string TextOf(const std::string& name) const {
        return game->Find(name).Require<ui::Text>().PlainText();
    }
    // The text must begin with a number, or stoi throws.
    int GoldInTopBar() const { return std::stoi(TextOf("TopBarView/Money/Text")); }
    static int Gold() { return LocalProfile().CurGold(); }
    static int SkinCount(int id) {
        const auto skin = UserDataRoot::Instance().GetUserGyroSkinData().GetInfos()->Find(id);
        // A skin that is not in the list counts as 0.
        return skin ? skin->Count : 0;
    }

    server::PlayerDatabase Server() const { return ServerOf(options.game.device.data_dir); }
    template <class Record>
    std::shared_ptr<Record> OnServer(const std::string& key) const {
        // Looks under the default uid, which is the one that the player below is made with.
        return platform::FromJson<Record>(Server().Get(SavedPlayer::kUid, key));
    }

    SavedPlayer player;
};

}  // namespace spinwright

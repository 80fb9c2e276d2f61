/*
 * Puts a game test into the battle scene with a prepared player. The constructor only fills
 * `player` in memory, so a test can still change it before Enter, which writes it to the data
 * folder and starts the game from there.
 */
#pragma once

#include "battle/battle_temp_info.h"
#include "battle/lineup/line_up.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_temp_data.h"
#include "platform/records/json_records.h"
#include "support/battle_player.h"
#include "support/game_test.h"
#include "support/saved_player.h"

namespace spinwright {

// Starts in the battle scene as `player`, who owns four gyros with the first three on the stands.
class BattleSceneTest : public GameTest {
protected:
    BattleSceneTest() {
        player.profile.FightManifesto = "转得最久的，才是赢家";
        // Suit 3, for example, passes 10 and 7.
        for (const int suit : {0, 3, 7, 12}) player.AddGyro(0.9f, suit * 3 + 1, suit * 2 + 1);
    }

    void Enter() {
        player.Install(options.game.device.data_dir);
        Start(SceneNameDefine::BattleScene);
        game->Until("ShowBattleGyroView");
        game->Wait(1);
    }

    // The id must belong to one of the player's gyros, as the result of Find is dereferenced
    // unchecked.
    UserGyroInfo& Gyro(int id) const { return *player.gyros.Find(id); }
    server::PlayerDatabase Server() const { return ServerOf(options.game.device.data_dir); }
    template <class Record>
    std::shared_ptr<Record> OnServer(const std::string& key,
                                     const std::string& uid = SavedPlayer::kUid) const {
        return platform::FromJson<Record>(Server().Get(uid, key));
    }

    SavedPlayer player;
};

}  // namespace spinwright

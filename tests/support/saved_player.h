#pragma once

#include <filesystem>

#include "data/records/progress.h"
#include "data/records/user_gyro_info.h"
#include "data/records/user_info.h"
#include "server/player_database.h"

namespace spinwright {

// Describes a registered player for a test to start with. It needs no running game:
//
//     SavedPlayer player;
//     player.profile.SetCurGold(500);
//     player.AddGyro();
//     player.Install(options.game.device.data_dir);
//
// A new one has a first login's belongings and is past the agreement, the story and the tutorial.
struct SavedPlayer {
    static constexpr const char* kUid = "12e4ab00112233445566778899aabbcc";

    SavedPlayer() : SavedPlayer(kUid) {}
    explicit SavedPlayer(const std::string& uid);

    // A gyro with the next id, carved from one skin to the three designs from `up_design` on. The first
    // three go on the stands.
    UserGyroInfo& AddGyro(float completion = 0.8f, int up_design = 1, int skin = 1);
    void AddSkin(int id, int count = 1);
    void AddDesign(int id);
    void AddGlue(int id, int count = 1);
    // A locked box that was got at that Unix time.
    UserTreasureBoxInfo& AddBox(int id, double got_at);

    // Writes the player to the data folder's files and to its local server.
    void Install(const std::filesystem::path& data_dir) const;
    // Only the device id and the server's copy, as after a reinstall.
    void InstallOnServer(const std::filesystem::path& data_dir) const;
    // Expects the running game to hold this player's name, gyros and glue, with that much gold.
    void ExpectToBeHeld(int gold) const;

    UserInfo profile;
    UserGyroAllInfos gyros;
    UserGyroSkinAllInfos skins;
    UserGyroDesignAllInfos designs;
    UserGlueAllInfos glue;
    UserTreasureBoxInfos boxes;
    UserBattleRecordAllInfos battles;
    UserDefineInfo claims;
    server::Standing standing;
};

// The data folder's local server, to read or change, whether or not the game runs.
server::PlayerDatabase ServerOf(const std::filesystem::path& data_dir);

}  // namespace spinwright

#pragma once

#include "data/tables/static_data_root.h"
#include "drive/carver.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/generate_manager.h"
#include "support/game_test.h"
#include "support/saved_player.h"

namespace spinwright {

// A test in the making scene, with a player that it may equip first.
class MakingTest : public GameTest {
protected:
    void OpenSelection() {
        player.Install(options.game.device.data_dir);
        Start(SceneNameDefine::GenerateScene);
        game->Until("SelectSkinAndDesignView");
    }

    // Goes on to the first block, with the starter skin and designs.
    void OpenBench() {
        OpenSelection();
        Carver::PickDefaults(*game);
        StartCarving();
    }

    void StartCarving() {
        game->Tap("ConfirmButton");
        Carver::AwaitBlock(*game);
    }

    void PickSkin(int part, int id) {
        game->Tap(fmt::format("Right_Tog_Group/Tog_{}", part));
        TapSkin(id);
    }

    // The list's cells are named after their places among the owned skins.
    void TapSkin(int id) {
        const auto& owned = player.skins.InfosList;
        game->Tap(fmt::format("Content/{}", std::ranges::find(owned, id, &InfoBase::ID) - owned.begin()));
    }

    static GenerateGyro& Block() {
        return GenerateManager::Instance().CurrentGyroCom()->Require<GenerateGyro>();
    }

    SavedPlayer player;
};

}  // namespace spinwright

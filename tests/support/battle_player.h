#pragma once

#include "drive/driver.h"
#include "framework/constants/all_enum.h"

// Plays battles by taps and drags, as a player would. The game has to be in the battle scene.
namespace spinwright::BattlePlayer {

// From the stands: puts the gyro with that id on "main", "vice_1" or "vice_2".
void PutOnStand(Driver& game, const std::string& stand, int gyro_id);

// From the mode menu to the match-result screen.
void FindOpponent(Driver& game, AllEnum::BattleType type = AllEnum::BattleType::SingleBattle);

// From the match-result screen, or from the preview, through the launch.
void Launch(Driver& game);

// Through the fight and past its banner to the settlement. Says whether the player won.
bool FightToSettlement(Driver& game);

// All three in turn. It leaves the settlement open, with the ladder's reply handled.
bool Play(Driver& game, AllEnum::BattleType type = AllEnum::BattleType::SingleBattle);

}  // namespace spinwright::BattlePlayer

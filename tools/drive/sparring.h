#pragma once

#include <array>

#include "battle/simulation/fight_state.h"
#include "drive/driver.h"

// Fights in the real arena between chosen gyros, past the menus and the matchmaking. The game has to be
// in the battle scene.
namespace spinwright::Sparring {

using LineUp = std::vector<std::shared_ptr<UserGyroInfo>>;

// A gyro carved exactly to three designs, from the top down, out of three skins.
std::shared_ptr<UserGyroInfo> MakeGyro(std::array<int, 3> designs, std::array<int, 3> skins,
                                       float completion);

// Makes these the player's only gyros and the opponent's line-up, and waits until the launch can be
// aimed. One gyro a side is a ladder battle, three are a brawl.
void Prepare(Driver& game, const LineUp& mine, const LineUp& theirs);

// Where a point of the floor, given relative to the arena's centre, is on the screen.
Vec2 ScreenPointOf(Vec2 offset);

// Launches at that point, with the even buff.
FightState& Launch(Driver& game, Vec2 offset);

// Plays on until the fight is decided, and says whether the player won.
bool PlayOut(Driver& game, float seconds = 300);

}  // namespace spinwright::Sparring

#pragma once

#include "drive/driver.h"

// Makes gyros as a player does, by taps and pointer drags alone.
namespace spinwright::Carver {

// Opens the selection screen's six tabs, which picks the starter skin and designs.
void PickDefaults(Driver& game);

// Plays on until a block and its design stand ready.
void AwaitBlock(Driver& game);

// Drags until the blade's tip is that far left of the axis, at that height.
void MoveTip(Driver& game, float radius, float height);

// Carves the block on the bench to its design, with the blade in use; or only the rings from `lowest` up to
// `highest`.
void CarvePart(Driver& game, float lowest = 0, float highest = 0.5f);

// Carves and confirms all three parts, which opens the completion screen.
void CarveGyro(Driver& game);

// On the selection screen, picks the starter skin and designs and confirms the three blocks uncut, which
// opens the completion screen.
void MakeUncutGyro(Driver& game);

}  // namespace spinwright::Carver

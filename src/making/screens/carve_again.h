#pragma once

// Carving again for a rewarded video, which the carving and the completion screen both offer.
namespace spinwright::CarveAgain {

// Asks the player, and plays the video on a yes.
void Ask();
// Starts the making afresh with the same picks, and opens the carving screen afresh.
void Restart();

}  // namespace spinwright::CarveAgain

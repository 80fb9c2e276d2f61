#pragma once

namespace spinwright {

// Fills the framework's seams that lead to the player's records.
void RegisterData();

}  // namespace spinwright

#pragma once

namespace spinwright {

// Registers the battle scene's screens from the fight to the settlement.
void RegisterSettlement();

}  // namespace spinwright

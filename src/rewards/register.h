#pragma once

namespace spinwright {

// Registers the settlement, the box panel, the award display, the collections and the catalogue.
void RegisterRewards();

}  // namespace spinwright

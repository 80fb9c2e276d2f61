#pragma once

namespace spinwright {

// Registers the developers' scenes, which the game's own flow never loads.
void RegisterDevtools();

}  // namespace spinwright

#pragma once

namespace spinwright {

// Registers the common screens. Each folder of the game has one such call, which app/ makes.
void RegisterFramework();

}  // namespace spinwright

#pragma once

namespace spinwright {

// Registers the battle scene with its screens and templates.
void RegisterBattle();

}  // namespace spinwright

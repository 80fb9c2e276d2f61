#pragma once

namespace spinwright {

// Registers the tutorial's screens, and puts the overlay behind the calls of framework/shell/guide.h.
void RegisterTutorial();

}  // namespace spinwright

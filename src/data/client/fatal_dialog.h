#pragma once

#include <string>

namespace spinwright {

// Shows a dialog whose only button quits the game.
void ShowFatalDialog(const std::string& text);

}  // namespace spinwright

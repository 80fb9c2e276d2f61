#pragma once

#include "drive/driver.h"

// Finds the way through the login and the hub by taps.
namespace spinwright::HubPlayer {

// From the logo to the hub's first screen, accepting the agreement if it comes.
void LogIn(Driver& game);
// Presses start, and agrees to the terms where a new player is asked to.
void PressStart(Driver& game);

// The same, and on past the story, the tutorial's offer and the notices to the bare hub.
void ReachHub(Driver& game);

// Taps a tab such as "ShopTog", or a model such as "Shop", and waits until that scene has loaded.
void Visit(Driver& game, const std::string& tab_or_model, const std::string& scene);

// Waits until that scene is up and the loading view has gone.
void AwaitScene(Driver& game, const std::string& scene);

// Taps a button that leads back, and waits until the hub's menu, bars and tabs can be used again.
void Return(Driver& game, const std::string& button);

}  // namespace spinwright::HubPlayer

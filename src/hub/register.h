#pragma once

namespace spinwright {

// Registers the scenes and screens of the login, the hub and the shop.
void RegisterHub();

}  // namespace spinwright

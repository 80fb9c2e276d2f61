#pragma once

// The one place where the folders of the game are joined together.
namespace spinwright {

// Registers every scene, screen, template and material. It needs no window and no device.
void RegisterContent();

// Tells the framework what to call in the folders that are built on it.
void FillSeams();

}  // namespace spinwright

/*
 * Registers the skins and the night sky under the names by which they are loaded.
 */
#include "art/resources.h"

#include "art/materials/lights.h"
#include "art/materials/skins.h"
#include "engine/resources/resources.h"

namespace spinwright::art {

void RegisterResources() {
    RegisterSkins();
    Resources::Register<Material>("Materials/NightSky", NightSky);
}

}  // namespace spinwright::art

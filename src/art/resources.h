#pragma once

namespace spinwright::art {

// Makes the art's materials loadable: "Materials/SkinMat/<name>" and "Materials/NightSky".
void RegisterResources();

}  // namespace spinwright::art

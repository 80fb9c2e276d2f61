/*
 * Holds the night's sky material, its light rig and the lamps that go with it. StageLight starts
 * from its own copy of the NightLight rig and adds one lamp, so a change to the night's colours or
 * fog carries over to the stages.
 */
#include "art/materials/lights.h"

namespace spinwright::art {

std::shared_ptr<Material> NightSky() {
    auto sky = Material::Create("night_sky");
    sky->depth_write = false;
    return sky;
}

LightRig NightLight() {
    return {.key = {{-0.5f, 0.7f, -0.55f}, Color::Hex(0xffe6c4), 0.62f},
            .rim = {{0.75f, 0.4f, 0.5f}, Color::Hex(0x7dbcff), 0.75f},
            .sky = Color::Hex(0x4c5e7a),
            .ground = Color::Hex(0x5c4232),
            .fog = Color::Hex(0x0f1c26, 0.85f),
            .fog_start = 14,
            .fog_end = 45};
}

LightRig StageLight(Vec3 subject, float radius) {
    LightRig rig = NightLight();
    // Offset and range both follow the radius. The lamp hangs about 0.98 radii from the subject's
    // centre and reaches 2.3, which takes in the far side at 1.98.
    rig.lamps.push_back(
        {subject + Vec3(-0.25f, 0.8f, -0.5f) * radius, Color::Hex(0xffe2b4), 1.7f, radius * 2.3f});
    return rig;
}

Lamp LanternLamp(Vec3 position, float range) {
    return {position, Color::Hex(0xffa05a), 2.6f, range};
}

}  // namespace spinwright::art

#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace spinwright {

// A light from far away.
struct DistantLight {
    // Points at the light.
    Vec3 from = kUp;
    Color color;
    float strength = 1;
};

// A lantern's pool of light, which fades to nothing at its range.
struct Lamp {
    Vec3 position{0};
    Color color;
    float strength = 1;
    float range = 5;
};

// All the light of one place. The defaults are the studio that models inside widgets stand in.
struct LightRig {
    static constexpr int kMostLamps = 4;

    DistantLight key{{-0.5f, 0.62f, -0.62f}, Color::Hex(0xffeed6), 1.35f};
    DistantLight rim{{0.8f, 0.35f, 0.45f}, Color::Hex(0x8cc8ff), 0.8f};
    // The ambient light from above and from below.
    Color sky = Color::Hex(0x788296);
    Color ground = Color::Hex(0x80664f);
    std::vector<Lamp> lamps;
    // Fog thickens between the two distances from the camera; its alpha is how thick it gets.
    Color fog = kClear;
    float fog_start = 10;
    float fog_end = 40;
    // The place hides the sky up to this many degrees above level, so a camera that looks no higher skips it.
    float skyline = -90;
};

// Lights a place. A camera uses the nearest one, so a scene may hold several sets. Directions and
// lamps are relative to the object.
class Lighting : public Component {
public:
    explicit Lighting(LightRig light_rig = {}) : rig(std::move(light_rig)) {}

    // The rig nearest to a point, in world space; the studio when the scene has none.
    static LightRig At(Vec3 point);

    LightRig rig;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace spinwright

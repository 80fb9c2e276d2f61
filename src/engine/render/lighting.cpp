/*
 * Finds the enabled light set nearest to a point and returns a copy of its rig moved into world
 * space, leaving the component's own rig relative to its object.
 */
#include "engine/render/lighting.h"

#include "engine/scene/instances.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

LightRig Lighting::At(Vec3 point) {
    const auto& all = Instances<Lighting>::All();
    if (all.empty()) return {};
    const Lighting* nearest = std::ranges::min(all, {}, [&](const Lighting* lighting) {
        return glm::distance(lighting->Object().Position(), point);
    });
    const SceneObject& place = nearest->Object();
    LightRig rig = nearest->rig;
    // Directions turn with the object but ignore its position and scale.
    rig.key.from = place.Rotation() * rig.key.from;
    rig.rim.from = place.Rotation() * rig.rim.from;
    // The x scale stands for all axes: at 2, a lamp's range of 5 reaches 10.
    const float scale = place.WorldScale().x;
    for (Lamp& lamp : rig.lamps) {
        lamp.position = place.ToWorld(lamp.position);
        lamp.range *= scale;
    }
    rig.fog_start *= scale;
    rig.fog_end *= scale;
    return rig;
}

void Lighting::OnEnable() {
    Instances<Lighting>::Add(*this);
}

void Lighting::OnDisable() {
    Instances<Lighting>::Remove(*this);
}

}  // namespace spinwright

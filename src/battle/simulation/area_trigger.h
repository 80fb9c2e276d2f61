#pragma once

#include "engine/scene/scene_object.h"

namespace spinwright {

// On the trigger around the arena: a gyro that touches it is out, and is flung away.
class AreaTrigger : public Component {
public:
    float deathHeight = 3.85f;
    Ref<SceneObject> battleCenter;

private:
    void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace spinwright

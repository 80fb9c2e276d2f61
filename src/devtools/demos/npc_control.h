#pragma once

#include "devtools/demos/fsm.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

// A character that walks its path until it sees the player, and chases until the player is far away.
class NpcControl : public Component {
public:
    void SetTransition(Transition transition) { fsm.SwitchTransition(transition); }

    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> path;
    FSMSystem fsm;

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
};

void BuildPatrolScene(SceneObject& scene);

}  // namespace spinwright

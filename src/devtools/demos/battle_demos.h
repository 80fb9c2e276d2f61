#pragma once

#include "engine/scene/scene_object.h"

// Scenes that each try one piece of the battle.
namespace spinwright {

// A state machine of its own, switched by buttons.
void BuildBattleStateScene(SceneObject& scene);
// The mode menu, by itself.
void BuildBattleMenuScene(SceneObject& scene);
// The launch radar, anywhere on the screen.
void BuildRadarScene(SceneObject& scene);
// BattleManager, which moves only while this scene's switch steps it.
void BuildBattleManagerScene(SceneObject& scene);

}  // namespace spinwright

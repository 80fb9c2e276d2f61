#pragma once

#include "engine/scene/scene_object.h"

// Scenes that each try one service of the framework or the engine.
namespace spinwright {

// A callback after five seconds.
void BuildTimerScene(SceneObject& scene);
// The key A raises a dialog, the key S the award display.
void BuildDialogScene(SceneObject& scene);
// The picture passes through a shader after the camera has drawn.
void BuildCameraEffectScene(SceneObject& scene);
// One profile file is scored against another.
void BuildScoringScene(SceneObject& scene);

}  // namespace spinwright

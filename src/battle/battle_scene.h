#pragma once

#include "engine/scene/scene_object.h"

namespace spinwright {

// The arena in its market square, and the line-up's stands in front of it.
void BuildBattleScene(SceneObject& scene);

}  // namespace spinwright

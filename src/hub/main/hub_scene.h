#pragma once

#include "engine/scene/scene_object.h"

namespace spinwright {

// The workshop with its six stations and the shelf of boxes.
void BuildHubScene(SceneObject& scene);

}  // namespace spinwright

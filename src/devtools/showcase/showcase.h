#pragma once

#include "engine/scene/scene_object.h"

namespace spinwright {

// The widget kit, under tops of wood, stone, metal and gem that spin in the workshop.
void BuildShowcaseScene(SceneObject& scene);

// A top in every packaged skin, in the order of their names.
void BuildSkinSheetScene(SceneObject& scene);

}  // namespace spinwright

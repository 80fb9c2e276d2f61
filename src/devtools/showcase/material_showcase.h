#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

// Adds a turned top in that skin, standing on its tip: 0.9 wide and 1.1 high.
SceneObject& AddSampleTop(SceneObject& parent, std::shared_ptr<Material> skin);

// A scene's recipe: tops of wood, stone, metal and gem spin in the workshop, before a base camera.
void BuildMaterialShowcase(SceneObject& scene);

// A scene's recipe: a top in every packaged skin, in the order of their names.
void BuildSkinSheet(SceneObject& scene);

}  // namespace spinwright

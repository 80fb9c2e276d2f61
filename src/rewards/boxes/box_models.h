#pragma once

#include "engine/scene/template.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

// A box of that kind with its BoxInfo, effects, countdown text and collider. It stands on its origin, faces
// -z and is about 0.62 wide and 0.5 high. A value that is no kind gives the common box.
Template BoxTemplate(AllEnum::TreasureBoxType kind);

// Puts a glowing box in a widget's slot, in place of what it held, turning at that many degrees a second.
SceneObject& ShowBoxModel(SceneObject& slot, AllEnum::TreasureBoxType kind, float spin = 60);

}  // namespace spinwright

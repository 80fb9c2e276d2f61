#pragma once

#include "engine/scene/scene_object.h"

namespace spinwright {

// What a station does as the camera closes in on it. It has two seconds.
using Performance = std::function<void()>;

// The hub's six pieces of furniture. Each stands on its parent's origin and faces -z.
Performance FurnishLathe(SceneObject& station);
Performance FurnishArena(SceneObject& station);
Performance FurnishStall(SceneObject& station);
Performance FurnishCabinet(SceneObject& station);
Performance FurnishBookStand(SceneObject& station);
Performance FurnishRankBoard(SceneObject& station);

}  // namespace spinwright

#pragma once

#include "engine/scene/scene_object.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

inline const Vec3 kArenaCenter{0, 0, 48};
inline constexpr float kArenaRadius = 7.5f;
inline constexpr float kRimHeight = 0.6f;
// The market's paving lies this far below the middle of the dish.
inline constexpr float kGroundLevel = -1.3f;

// Adds the dish with its floor collider, its child "Center" and the trigger around its edge.
SceneObject& AddArena(SceneObject& scene, Vec3 center = kArenaCenter);

// Adds the night market around the arena, and its light.
void AddMarketSquare(SceneObject& scene);

// Five long, along z.
void BuildAimArrow(SceneObject& arrow);

// Raises dust where a gyro has landed, and gives it a shadow and a ring in its side's colour.
void MarkLanding(SceneObject& gyro, AllEnum::GyroType side);
void UnmarkGyro(SceneObject& gyro);

}  // namespace spinwright

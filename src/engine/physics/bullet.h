#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/core/math.h"

// Conversions for the files that call the physics library. It does not mind a left-handed space.
namespace spinwright {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform BulletPlacement(Vec3 position, Quat rotation = kNoRotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

}  // namespace spinwright

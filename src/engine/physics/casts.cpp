/*
 * Finds the enabled colliders that a ray or a moving sphere meets, nearest first. Every cast ends
 * up in SphereCastAll, a plain ray having radius 0. For each collider it cuts the ray down to the
 * stretch near the collider's box, and only that stretch goes to Bullet. Bullet answers with a
 * fraction of the stretch, which is turned back into a distance from the ray's origin.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/instances.h"

namespace spinwright::Physics {
namespace {

// The stretch of a ray that is worth testing. Keeping it short keeps the library's fractions precise.
struct Stretch {
    // Distances along the ray from its origin. In a stretch from 4 to 6, a fraction of 0.25 lies
    // at 4.5.
    float start, end;

    float At(float fraction) const { return Lerp(start, end, fraction); }
};

// Narrows the stretch axis by axis to where the ray is between the box's two faces. A ray from 0
// along x with radius 0, and a box from 4 to 6, give 3.95 to 6.05. The extra reach starts the
// stretch a little before the shape, so a hit from outside has a fraction above 0. Some axis of a
// unit direction is not 0, so even an endless ray gets a finite end.
std::optional<Stretch> StretchNear(const Bounds& bounds, const Ray& ray, float radius, float length) {
    const float reach = radius + 0.05f;
    Stretch stretch{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.min[axis] - reach - ray.origin[axis];
        const float high = bounds.max[axis] + reach - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray that runs along the faces cannot be divided by its speed: it is either outside
        // them for its whole length or not limited by this axis.
        if (speed == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // With a negative speed the high face comes first, hence the min and max.
        stretch.start = std::max(stretch.start, std::min(low / speed, high / speed));
        stretch.end = std::min(stretch.end, std::max(low / speed, high / speed));
    }
    // Nothing is left when the ray passes the box by, or when the box lies behind the origin or
    // beyond the length.
    return stretch.start < stretch.end ? std::optional(stretch) : std::nullopt;
}

std::optional<Hit> CastRay(Collider& collider, const Ray& ray, Stretch stretch) {
    btCollisionObject& body = collider.Body();
    const btTransform from = BulletPlacement(ray.At(stretch.start)),
                      to = BulletPlacement(ray.At(stretch.end));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // This is what lets rays pass through a triangle from behind.
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(from, to, &body, body.getCollisionShape(), body.getWorldTransform(),
                                    result);
    // A fraction of 0 means contact at the very start, which is treated as starting inside and
    // gives no hit.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    return Hit{&collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               stretch.At(result.m_closestHitFraction)};
}

std::optional<Hit> CastSphere(Collider& collider, const Ray& ray, float radius, Stretch stretch) {
    btCollisionObject& body = collider.Body();
    const btSphereShape sphere(radius);
    const btTransform from = BulletPlacement(ray.At(stretch.start)),
                      to = BulletPlacement(ray.At(stretch.end));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &body, body.getCollisionShape(),
                                        body.getWorldTransform(), result, 0);
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    return Hit{&collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               stretch.At(result.m_closestHitFraction)};
}

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, float length) {
    const auto hits = RaycastAll(ray, length);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> RaycastAll(const Ray& ray, float length) {
    return SphereCastAll(ray, 0, length);
}

std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float length) {
    // With a direction of length 1, the stretches and the given length are plain distances.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<Hit> hits;
    // Numbers that are not finite are turned away here, before they reach the library.
    if (unit.direction == Vec3(0) || !std::isfinite(glm::length(ray.origin) + radius)) return hits;
    // A scene has a handful of colliders, so their boxes are all the broad phase it needs.
    for (Collider* collider : Instances<Collider>::All()) {
        const auto stretch = StretchNear(collider->WorldBounds(), unit, radius, length);
        if (!stretch) continue;
        const auto hit =
            radius > 0 ? CastSphere(*collider, unit, radius, *stretch) : CastRay(*collider, unit, *stretch);
        if (hit) hits.push_back(*hit);
    }
    // Colliders hit at equal distances keep the order in which they were visited.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

}  // namespace spinwright::Physics

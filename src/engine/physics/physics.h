#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

// Casts against every enabled collider, triggers included. A cast does not hit a collider that it
// starts inside, and one with no direction hits nothing.
namespace spinwright::Physics {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

// Good until the end of the frame.
struct Hit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    // How far the ray, or the sphere's centre, has travelled.
    float distance = 0;

    SceneObject& Object() const { return collider->Object(); }
};

// The nearest hit.
std::optional<Hit> Raycast(const Ray& ray, float length = kAnyDistance);

// One hit for each collider on the way, the nearest first.
std::vector<Hit> RaycastAll(const Ray& ray, float length = kAnyDistance);
std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float length = kAnyDistance);

// The engine's own call, after the components' fixed step. An object with several colliders counts as one.
void ReportTriggerContacts();

}  // namespace spinwright::Physics

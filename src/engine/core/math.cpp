/*
 * Holds the geometry helpers too long for the header, with degenerate input such as zero vectors
 * given a defined result instead of NaN.
 */
#include "engine/core/math.h"

#include <limits>

namespace spinwright {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    // Absolute axis columns give the farthest reach: a unit cube turned 45 degrees about y reaches
    // 0.707 along x, up from 0.5.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor lets two zeros compare equal, as 0 < 0 would fail.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance) {
    const float distance = glm::distance(from, to);
    // The zero test prevents a division by zero when `max_distance` is negative.
    if (distance == 0 || distance <= max_distance) return to;
    return from + (to - from) / distance * max_distance;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The horizontal length of the forward axis, so pitch stays within 90 degrees either way.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn; it is given to the yaw.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    angles = glm::degrees(angles);
    // -90 becomes 270, but a tiny negative becomes 0, since adding 360 could round to 360 itself.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::max(angles[i], 0.0f);
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so another axis that is not parallel to it stands in.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace spinwright

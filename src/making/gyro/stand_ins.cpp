#include "making/gyro/stand_ins.h"

#include "art/models/shapes.h"

namespace spinwright {
namespace {

// Appends the points after `first` up to `last` that are needed to stay within the tolerance.
void Simplify(const art::Outline& points, std::size_t first, std::size_t last, float tolerance,
              art::Outline& kept) {
    const Vec2 along = Normalized(points[last] - points[first]);
    std::size_t farthest = first;
    float worst = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const Vec2 offset = points[i] - points[first];
        const float distance = glm::length(offset - along * glm::dot(offset, along));
        if (distance <= worst) continue;
        worst = distance;
        farthest = i;
    }
    if (farthest == first) return kept.push_back(points[last]);
    Simplify(points, first, farthest, tolerance, kept);
    Simplify(points, farthest, last, tolerance, kept);
}

}  // namespace

std::vector<MeshRenderer::StandIn> MakeStandIns(const std::vector<float>& radii, float ring_height) {
    art::Outline outline{{0, 0}};
    for (float height = 0; const float radius : radii)
        outline.emplace_back(radius, std::exchange(height, height + ring_height));
    outline.emplace_back(0, outline.back().y);

    std::vector<MeshRenderer::StandIn> stand_ins;
    for (const auto& [pixels, segments] : {std::pair(48.0f, 12), std::pair(170.0f, 24)}) {
        // About half a pixel, since a part is about one unit wide.
        art::Outline kept{outline.front()};
        Simplify(outline, 0, outline.size() - 1, 0.5f / pixels, kept);
        stand_ins.push_back({pixels, std::make_shared<Mesh>(art::Lathe(kept, segments))});
    }
    return stand_ins;
}

}  // namespace spinwright

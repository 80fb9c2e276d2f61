/*
 * Records the object's position each late frame and turns the points into a ribbon that faces the
 * viewer when geometry is asked for. Age is measured in game time, both for dropping points and
 * for fading them.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

void TrailRenderer::OnLateFrame() {
    const Point now{Object().Position(), GameTime::Now()};
    // With a spacing of 0.08 and steps of 0.05, the point at 0.05 is replaced by the one at 0.10,
    // which then stays.
    if (points_.size() >= 2 && glm::distance(points_[0].position, points_[1].position) < spacing)
        points_.pop_front();
    points_.push_front(now);
    // One point past its time stays, so that the tail fades out instead of jumping.
    while (points_.size() > 2 && now.time - points_[points_.size() - 2].time > seconds) points_.pop_back();
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

const Mesh* TrailRenderer::Geometry(const Viewpoint& viewpoint) {
    ribbon_.Clear();
    const int count = static_cast<int>(points_.size());
    for (int i = 0; i < count; ++i) {
        // Runs from the older neighbour to the newer one; an end point stands in for the neighbour
        // it lacks.
        const Vec3 along =
            points_[std::max(i - 1, 0)].position - points_[std::min(i + 1, count - 1)].position;
        const float age = Clamp01(static_cast<float>(GameTime::Now() - points_[i].time) / seconds);
        // The tail keeps 30 percent of the width.
        const Vec3 across = Normalized(glm::cross(along, viewpoint.forward)) * width * (1 - 0.7f * age);
        for (const float side : {0.0f, 1.0f}) {
            ribbon_.positions.push_back(points_[i].position + across * (side - 0.5f));
            ribbon_.uvs.emplace_back(age, side);
            ribbon_.colors.push_back(kWhite.WithAlpha(1 - age));
        }
        // Point i owns vertices 2i and 2i + 1, so i = 1 joins 0, 1, 3 and 2, in order round the
        // quad. A single point gives no quad.
        if (i > 0) ribbon_.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    return &ribbon_;
}

}  // namespace spinwright

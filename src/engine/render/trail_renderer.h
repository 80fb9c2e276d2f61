#pragma once

#include <deque>

#include "engine/render/drawable.h"

namespace spinwright {

// A ribbon along the way its object has come, which narrows and fades with age. The texture's u runs
// from the object to the tail, and its v across. Switching it off forgets the way.
class TrailRenderer : public Drawable {
public:
    explicit TrailRenderer(std::shared_ptr<Material> look = nullptr) { material = std::move(look); }

    float seconds = 0.8f;
    float width = 0.4f;
    // The shortest step that is remembered.
    float spacing = 0.08f;

    void Clear() { points_.clear(); }

    const Mesh* Geometry(const Viewpoint& viewpoint) override;
    Mat4 GeometryToWorld() const override { return Mat4(1); }

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    // The newest first. The first one follows the object until it is a full step from the second.
    std::deque<Point> points_;
    Mesh ribbon_;
};

}  // namespace spinwright

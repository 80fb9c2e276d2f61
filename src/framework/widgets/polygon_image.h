#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace spinwright {

// One weight for each corner.
struct PolygonImageEdge {
    std::vector<float> Weights;

    int EdgeCount() const { return static_cast<int>(Weights.size()); }
};

// A fan of triangles around the pivot. The corners run counter-clockwise from straight up, each at its
// weight's share of the radius. With fewer than three it draws a plain rectangle.
class PolygonImage : public ui::Graphic, public ui::HitFilter {
public:
    void OnPopulateMesh(ui::VertexBuilder& mesh) override;
    void OnCullingChanged() override;
    bool IsRaycastLocationValid(Vec2 screen_point) override;

    // In the object's own space. The index wraps around.
    Vec2 Corner(int index) const;
    // Edges count as inside.
    static bool IsInTriangle(Vec2 first, Vec2 second, Vec2 third, Vec2 point);

    PolygonImageEdge edgeWeights;

private:
    void GetTriangle(ui::VertexBuilder& mesh, int index) const;
    bool IsInPolygon(int index, Vec2 point) const;
};

}  // namespace spinwright

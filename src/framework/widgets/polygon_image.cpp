/*
 * Draws a weighted polygon and tests taps against the same shape. Drawing and hit test both walk
 * the triangles between the centre and two neighbouring corners, and both get those from Corner,
 * so they agree for three corners or more.
 */
#include "framework/widgets/polygon_image.h"

#include "platform/log.h"

namespace spinwright {

// Needs at least one weight, as it divides by their number. With four weights, a 100 by 60
// rectangle and 0.5 at index 1, the distance is 60 / 2 * 0.5 = 15 and the angle 90 + 90 = 180
// degrees, which gives (-15, 0).
Vec2 PolygonImage::Corner(int index) const {
    const Vec2 size = GetRect().Size();
    const float distance =
        std::min(size.x, size.y) / 2 * edgeWeights.Weights[index % edgeWeights.EdgeCount()];
    const float angle = glm::radians(90 + index * 360.0f / edgeWeights.EdgeCount());
    return Vec2(std::cos(angle), std::sin(angle)) * distance;
}

void PolygonImage::OnPopulateMesh(ui::VertexBuilder& mesh) {
    if (edgeWeights.EdgeCount() <= 2) {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    for (int i = 0; i < edgeWeights.EdgeCount(); ++i) GetTriangle(mesh, i);
}

void PolygonImage::GetTriangle(ui::VertexBuilder& mesh, int index) const {
    const int pivot = mesh.AddVertex(Vec2(0), GetColor());
    mesh.AddVertex(Corner(index + 1), GetColor(), {0, 1});
    mesh.AddVertex(Corner(index), GetColor(), {1, 0});
    mesh.AddTriangle(pivot, pivot + 1, pivot + 2);
}

void PolygonImage::OnCullingChanged() {
    Log::Info("this is OnCullingChanged");
}

bool PolygonImage::IsRaycastLocationValid(Vec2 screen_point) {
    const Vec2 point = GetRect().FromScreen(screen_point);
    for (int i = 0; IsHitTarget() && i < edgeWeights.EdgeCount(); ++i) {
        if (IsInPolygon(i, point)) return true;
    }
    return false;
}

bool PolygonImage::IsInPolygon(int index, Vec2 point) const {
    return IsInTriangle(Vec2(0), Corner(index + 1), Corner(index), point);
}

// Solves p = u * a + w * b; the point is inside if neither share is negative and their sum is at
// most 1. For a = (2, 0), b = (0, 2) and p = (1, 1), both are 8 / 16 = 0.5, just on the far edge.
bool PolygonImage::IsInTriangle(Vec2 first, Vec2 second, Vec2 third, Vec2 point) {
    const Vec2 a = third - first, b = second - first, p = point - first;
    const float aa = dot(a, a), ab = dot(a, b), ap = dot(a, p), bb = dot(b, b), bp = dot(b, p);
    const float area = aa * bb - ab * ab;
    // Corners in one line span no area, and the division below would fail.
    if (area == 0) return false;
    const float u = (bb * ap - ab * bp) / area, w = (aa * bp - ab * ap) / area;
    // Rounding could otherwise put a point on an edge outside both of the triangles that share it.
    constexpr float kSlack = 1e-5f;
    return u >= -kSlack && w >= -kSlack && u + w <= 1 + kSlack;
}

}  // namespace spinwright

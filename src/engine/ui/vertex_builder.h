#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace spinwright {
class Material;
class Texture;
}  // namespace spinwright

namespace spinwright::ui {

struct Vertex {
    Vec2 position{0};
    Color color;
    Vec2 uv{0};
};

// The triangles of one graphic, in its object's own space.
class VertexBuilder {
public:
    void Clear();
    // Returns the vertex's index.
    int AddVertex(Vec2 position, Color color, Vec2 uv = Vec2(0));
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Box2& box, Color color, const Box2& uv = {Vec2(0), Vec2(1)});
    void AddQuad(const Box2& box, Color bottom, Color top, const Box2& uv);
    // A line with smooth sides.
    void AddLine(Vec2 from, Vec2 to, float width, Color color);

    // The nearest point that lies between the window's pixels.
    Vec2 Snapped(Vec2 point) const;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // What the texture coordinates refer to. With neither, the triangles have their plain colours.
    const Texture* texture = nullptr;
    bool uses_atlas = false;
    // Replaces the toolkit's shader.
    const Material* material = nullptr;

    // The window's real pixels to a canvas unit.
    float pixels_per_unit = 1;
    // Where the origin falls in those pixels; only set while the object is neither turned nor scaled.
    std::optional<Vec2> pixel_origin;
};

}  // namespace spinwright::ui

#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace spinwright {

// Indexed triangles. Edit the arrays freely, then call MarkChanged or one of the Recalculate functions.
// Normals, texture coordinates, colours and offsets each have one entry per position, or none at all.
// A triangle faces the way of (b-a) x (c-a), which is the side from which it looks clockwise.
class Mesh {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    // How far and which way each vertex lies from the middle of its shape, for a shader that draws the shape
    // wider or narrower than it is (a cord's). A transform scales and turns them as it does the shape.
    std::vector<Vec3> offsets;
    std::vector<int> triangles;

    // Has the arrays uploaded again before the next draw.
    void MarkChanged() { uploaded_ = measured_ = false; }
    void RecalculateBounds() { MarkChanged(); }
    // Gives each vertex the area-weighted mean normal of the triangles that share it.
    void RecalculateNormals();
    const Bounds& LocalBounds() const;

    void Clear();
    // Two triangles over four vertices, given clockwise as seen from the front.
    void AddQuad(int a, int b, int c, int d);
    // A rectangle of four new vertices that reaches `right` and `up` from its centre.
    void AddCard(Vec3 center, Vec3 right, Vec3 up, Color color, Box2 uv = {{0, 0}, {1, 1}});
    // Adds a transformed copy of another mesh, with its colours multiplied by the tint.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = kWhite);

    // One draw call with the shader in use. The attributes are 0 position, 1 normal, 2 uv, 3 colour and,
    // where there are any, 4 offset.
    void Draw() const;
    void Draw(int first_index, int index_count) const;

private:
    void Upload() const;

    mutable Bounds bounds_;
    mutable bool measured_ = false;
    mutable bool uploaded_ = false;
    mutable render::GpuObject layout_{render::GpuObject::Kind::VertexArray};
    mutable render::GpuObject vertex_buffer_{render::GpuObject::Kind::Buffer};
    mutable render::GpuObject index_buffer_{render::GpuObject::Kind::Buffer};
    mutable render::GpuObject offset_buffer_{render::GpuObject::Kind::Buffer};
};

}  // namespace spinwright

/*
 * Builds triangle geometry in plain arrays and copies it to the GPU when it is next drawn. Edits
 * end in MarkChanged, which clears two flags: one makes LocalBounds measure again, the other makes
 * Draw call Upload. Both happen late, from const methods, so a mesh edited many times in a row is
 * measured and uploaded once, at its next use. Upload interleaves the arrays into one vertex
 * buffer and keeps the offsets in a second.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

#include "engine/render/renderer.h"

namespace spinwright {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

template <class T>
T EntryOr(const std::vector<T>& values, std::size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

void DescribeAttribute(GLuint index, GLint floats, std::size_t offset, GLsizei stride = sizeof(Vertex)) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

}  // namespace

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The cross product is twice as long as the triangle's area is large, so summing it
        // unscaled gives the weighting by area. at() throws on an index outside the positions,
        // which also guards normals, as it has the same length.
        const Vec3 face = glm::cross(positions.at(b) - positions.at(a), positions.at(c) - positions.at(a));
        for (const int corner : {a, b, c}) normals[corner] += face;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex in no triangle, or one whose faces cancel out, has a sum of zero, which cannot
        // be scaled to length 1.
        normal = length > 0 ? normal / length : kUp;
    }
    MarkChanged();
}

const Bounds& Mesh::LocalBounds() const {
    if (!std::exchange(measured_, true)) {
        bounds_ = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
        for (const Vec3& position : positions) bounds_.Include(position);
    }
    return bounds_;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    offsets.clear();
    triangles.clear();
    MarkChanged();
}

void Mesh::AddQuad(int a, int b, int c, int d) {
    // The quad is split from a to c, and both halves keep its winding: 4, 5, 6, 7 becomes 4, 5, 6
    // and 4, 6, 7.
    for (const int corner : {a, b, c, a, c, d}) triangles.push_back(corner);
    MarkChanged();
}

void Mesh::AddCard(Vec3 center, Vec3 right, Vec3 up, Color color, Box2 uv) {
    const int first = static_cast<int>(positions.size());
    const Vec3 normal = Normalized(glm::cross(Normalized(up), Normalized(right)));
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        positions.push_back(center + right * corner.x + up * corner.y);
        normals.push_back(normal);
        uvs.push_back(uv.Center() + uv.Size() * corner * 0.5f);
        colors.push_back(color);
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const int first = static_cast<int>(positions.size());
    // Arrays that this mesh had left empty are first filled up for its old vertices, or the new
    // entries would land on the wrong ones.
    normals.resize(first, kUp);
    uvs.resize(first, Vec2(0));
    colors.resize(first, kWhite);
    const bool has_offsets = !offsets.empty() || !other.offsets.empty();
    if (has_offsets) offsets.resize(first, Vec3(0));
    // Normals need the inverse transpose to stay at right angles to a surface that is scaled
    // unevenly. Offsets are plain distances and take the stretch itself, without the translation.
    const glm::mat3 stretch(transform), turn = glm::transpose(glm::inverse(stretch));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(TransformPoint(transform, other.positions[i]));
        normals.push_back(Normalized(turn * EntryOr(other.normals, i, kUp)));
        uvs.push_back(EntryOr(other.uvs, i, Vec2(0)));
        colors.push_back(EntryOr(other.colors, i, kWhite) * tint);
        if (has_offsets) offsets.push_back(stretch * EntryOr(other.offsets, i, Vec3(0)));
    }
    for (const int index : other.triangles) triangles.push_back(first + index);
    // A mirror image would be inside out.
    if (glm::determinant(turn) < 0)
        std::reverse(triangles.end() - std::ssize(other.triangles), triangles.end());
    MarkChanged();
}

void Mesh::Draw() const {
    Draw(0, static_cast<int>(triangles.size()));
}

void Mesh::Draw(int first_index, int index_count) const {
    const bool fresh = layout_.Create();
    glBindVertexArray(layout_.Id());
    // The vertex array has to be bound by now, since it records the attribute layout and index
    // buffer that Upload sets. A new one has neither and needs Upload even when the arrays are
    // unchanged.
    if (fresh || !uploaded_) Upload();
    glDrawElements(GL_TRIANGLES, index_count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first_index * sizeof(int)));
    render::CountDraw(index_count / 3);
}

void Mesh::Upload() const {
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {positions[i], EntryOr(normals, i, kUp), EntryOr(uvs, i, Vec2(0)),
                       EntryOr(colors, i, kWhite)};
    }
    vertex_buffer_.Create();
    index_buffer_.Create();
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(triangles).size_bytes(), triangles.data(),
                 GL_DYNAMIC_DRAW);
    DescribeAttribute(0, 3, offsetof(Vertex, position));
    DescribeAttribute(1, 3, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, offsetof(Vertex, color));
    if (offsets.empty()) {
        // An earlier upload may have left the attribute on, pointing at offsets that the mesh no
        // longer has.
        glDisableVertexAttribArray(4);
    } else {
        std::vector<Vec3> padded = offsets;
        padded.resize(positions.size(), Vec3(0));
        offset_buffer_.Create();
        glBindBuffer(GL_ARRAY_BUFFER, offset_buffer_.Id());
        glBufferData(GL_ARRAY_BUFFER, std::span(padded).size_bytes(), padded.data(), GL_DYNAMIC_DRAW);
        DescribeAttribute(4, 3, 0, sizeof(Vec3));
    }
    uploaded_ = true;
}

}  // namespace spinwright

#include "art/models/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"

namespace spinwright::art {
namespace {

// Keeps a shadow clear of the surface it lies on.
constexpr float kShadowLift = 0.006f;

}  // namespace

Mat4 Pose::Matrix() const {
    return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn)), stretch * scale);
}

Model& Model::Add(const Mesh& shape, Paint paint, const Pose& pose) {
    Mesh& mesh = meshes_[paint.finish];
    const std::size_t first = mesh.positions.size();
    mesh.Append(shape, pose.Matrix(), paint.color);
    // No two boards come from the same part of the tree.
    const Vec2 shift = glm::fract(Vec2(0.618f, 0.377f) * static_cast<float>(first % 1009));
    for (Vec2& uv : std::span(mesh.uvs).subspan(first)) uv += shift;
    return *this;
}

Model& Model::Add(const Model& part, const Pose& pose) {
    const Mat4 matrix = pose.Matrix();
    for (const auto& [finish, mesh] : part.meshes_) meshes_[finish].Append(mesh, matrix);
    for (const Glow& halo : part.halos_)
        Halo(TransformPoint(matrix, halo.center), halo.radius * pose.scale, halo.color);
    return *this;
}

Model& Model::Shadow(Vec3 center, Vec2 radii, float darkness) {
    meshes_[Finish::Shadow].AddCard(center + kUp * kShadowLift, kRight * radii.x, kForward * radii.y,
                                    Color::Hex(0x05070c, darkness));
    return *this;
}

Model& Model::Halo(Vec3 center, float radius, Color color) {
    halos_.push_back({center, radius, color});
    return *this;
}

Mesh Model::HaloCards() const {
    Mesh cards;
    for (const Glow& halo : halos_)
        cards.AddCard(halo.center, kRight * halo.radius, kUp * halo.radius, halo.color);
    for (std::size_t i = 0; i < cards.positions.size(); ++i)
        cards.normals[i] = cards.positions[i] - halos_[i / 4].center;
    return cards;
}

SceneObject& Model::Place(SceneObject& parent, std::string name, const Pose& pose) const {
    SceneObject& object = parent.AddChild(std::move(name), pose.at);
    object.SetLocalEuler(pose.turn);
    object.SetLocalScale(pose.stretch * pose.scale);
    const auto show = [&](Finish finish, Mesh mesh) {
        object.AddChild("Surface").Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                                     MaterialOf(finish));
    };
    for (const auto& [finish, mesh] : meshes_) show(finish, mesh);
    if (!halos_.empty()) show(Finish::Halo, HaloCards());
    return object;
}

}  // namespace spinwright::art

#include "art/models/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include <optional>

#include "engine/render/mesh_renderer.h"

namespace spinwright::art {
namespace {

// Keeps a shadow clear of the surface it lies on.
constexpr float kShadowLift = 0.006f;

}  // namespace

// The stretch comes before the turn, so it works along the piece's own axes and not its parent's.
Mat4 Pose::Matrix() const {
    return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn)), stretch * scale);
}

Model& Model::Add(const Mesh& shape, Paint paint, const Pose& pose) {
    Mesh& mesh = meshes_[paint.finish];
    const std::size_t first = mesh.positions.size();
    mesh.Append(shape, pose.Matrix(), paint.color);
    // No two boards come from the same part of the tree. The coordinates of inlays and paving say something
    // else.
    const bool tiled = paint.finish != Finish::Inlay && paint.finish != Finish::Paving;
    // The remainder keeps the product small enough for a float to hold a useful fraction. A shape
    // that starts at vertex 24 moves by the fractions of 14.832 and 9.048, which are 0.832 and
    // 0.048; the first shape of a finish stays where it is.
    const Vec2 shift = tiled ? glm::fract(Vec2(0.618f, 0.377f) * static_cast<float>(first % 1009)) : Vec2(0);
    for (Vec2& uv : std::span(mesh.uvs).subspan(first)) uv += shift;
    pieces_[paint.finish].push_back({first, shift});
    return *this;
}

Model& Model::Add(const Model& part, const Pose& pose) {
    const Mat4 matrix = pose.Matrix();
    for (const auto& [finish, mesh] : part.meshes_) {
        // Must be read before the append below, which moves the end of the mesh. The part's
        // coordinates already include their shifts, so the shifts are copied unchanged and only
        // the starts move.
        const std::size_t base = meshes_[finish].positions.size();
        // Shadow cards record no piece, so a finish can have a mesh here without an entry among
        // the pieces.
        if (const auto pieces = part.pieces_.find(finish); pieces != part.pieces_.end()) {
            for (const Piece& piece : pieces->second)
                pieces_[finish].push_back({base + piece.first, piece.shift});
        }
        meshes_[finish].Append(mesh, matrix);
    }
    // A halo's centre follows the whole pose, but its radius follows only the scale, as a stretch
    // would need an oval.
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

Model& Model::StandIn(float below_pixels, Model coarser) {
    // Its shapes have fewer vertices, which would move the grain of every shape after the first.
    for (auto& [finish, mesh] : coarser.meshes_) {
        const auto& pieces = coarser.pieces_[finish];
        const auto ours = pieces_.find(finish);
        // Pieces are paired by their order, so both models must add their shapes in the same order
        // and this one must already be complete. Where the counts differ there is no pairing, and
        // the finish keeps the coarser model's own grain.
        if (ours == pieces_.end() || ours->second.size() != pieces.size()) continue;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const std::size_t end = i + 1 < pieces.size() ? pieces[i + 1].first : mesh.uvs.size();
            // If a shape starts at vertex 24 here and at 12 in the coarser mesh, their u shifts
            // are 0.832 and 0.416, so the coarser one moves by a further 0.416.
            const Vec2 change = ours->second[i].shift - pieces[i].shift;
            for (std::size_t vertex = pieces[i].first; vertex < end; ++vertex) mesh.uvs[vertex] += change;
        }
    }
    stand_ins_.push_back({below_pixels, std::move(coarser.meshes_)});
    return *this;
}

Mesh Model::HaloCards() const {
    Mesh cards;
    for (const Glow& halo : halos_)
        cards.AddCard(halo.center, kRight * halo.radius, kUp * halo.radius, halo.color);
    // The normals carry each corner's offset from its halo's centre instead of a direction.
    // Dividing by 4 finds the halo, as each card has four vertices.
    for (std::size_t i = 0; i < cards.positions.size(); ++i)
        cards.normals[i] = cards.positions[i] - halos_[i / 4].center;
    return cards;
}

SceneObject& Model::Place(SceneObject& parent, std::string name, const Pose& pose) const {
    SceneObject& object = parent.AddChild(std::move(name), pose.at);
    object.SetLocalEuler(pose.turn);
    object.SetLocalScale(pose.stretch * pose.scale);
    const auto show = [&](Finish finish, Mesh mesh) -> MeshRenderer& {
        return object.AddChild("Surface").Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                                            MaterialOf(finish));
    };
    // A renderer measures its own mesh, so each finish's threshold is scaled to the share of the model's
    // width that its mesh has, and all of them change together. The shade on the floor is no part of that.
    std::optional<Bounds> whole;
    for (const auto& [finish, mesh] : meshes_) {
        if (finish == Finish::Shadow) continue;
        if (!whole) whole = mesh.LocalBounds();
        whole->Include(mesh.LocalBounds().min);
        whole->Include(mesh.LocalBounds().max);
    }
    for (const auto& [finish, mesh] : meshes_) {
        MeshRenderer& renderer = show(finish, mesh);
        // In a model 2 wide, a finish whose mesh is 0.5 wide gets a quarter of the threshold: 40
        // pixels become 10. The lower limit avoids dividing by zero for a model without width, and
        // a model that is nothing but shadow uses the threshold as it is.
        const float share = whole ? mesh.LocalBounds().Size().x / std::max(whole->Size().x, 1e-6f) : 1;
        for (const Coarser& stand_in : stand_ins_) {
            const auto coarser = stand_in.meshes.find(finish);
            if (coarser == stand_in.meshes.end() || coarser->second.triangles.size() >= mesh.triangles.size())
                continue;
            renderer.stand_ins.push_back(
                {stand_in.below_pixels * share, std::make_shared<Mesh>(coarser->second)});
        }
    }
    if (!halos_.empty()) show(Finish::Halo, HaloCards());
    return object;
}

}  // namespace spinwright::art

// The carving step of a turned part. It relies on the part standing upright and unscaled at height 0.

#include "engine/animation/animation.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "framework/core/event_center.h"
#include "making/bench/cut_controller.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/gyro_templates.h"
#include "making/gyro/gyro_utility.h"

namespace spinwright {
namespace {

// A cut is over once the blade has not touched for this long.
constexpr float triggerTime = 0.1f;
constexpr float kNegligible = 1e-5f;
// Where a piece that falls away goes, from the part's foot, and how long it takes.
constexpr Vec3 kFallTo{1.1f, -1.1f, 0};
constexpr float kFallSeconds = 0.55f;

}  // namespace

void GenerateGyro::tryCut() {
    const SceneObject* blade = CutController::Instance().CurrentCutObj();
    if (!mesh || !blade) return;
    auto& rings = GenerateInfo.rings;
    for (int ring = static_cast<int>(rings.size()); ring <= layer; ++ring)
        rings.push_back({RingHeight(ring), Radius});

    const Bounds reach = blade->Require<Collider>().WorldBounds();
    const Mat4& to_world = Object().WorldMatrix();
    const Vec3 foot = Object().Position();
    const auto count = std::ssize(mesh->positions);
    // Whether each vertex is on the blade's side: within its reach, or in the quarter of the turn that faces
    // it.
    std::vector<char> passing(count);
    bool changed = false, touched = false, reached_axis = false;
    // The rings' radii first, then the vertices: a vertex that shares its place with another (the seam, the
    // caps' rims) or its ring with a later one must not keep a radius that the ring has just left.
    for (int index = 0; index < count; ++index) {
        const Vec3 world = TransformPoint(to_world, mesh->positions[index]), on_axis(foot.x, world.y, foot.z);
        const Vec3 outwards = world - on_axis;
        const bool in_reach = reach.Contains(world);
        passing[index] = in_reach || -outwards.x > std::abs(outwards.z);
        if (!in_reach) continue;
        float& radius = rings[RingOfVertex(index)].radius;
        if (reach.Contains(on_axis)) {
            radius = 0;
            reached_axis = true;
        }
        if (const auto hit = Physics::Raycast({on_axis, outwards}, Radius)) {
            radius = std::clamp(hit->distance, 0.0f, radius);
            touched = true;
        }
    }
    if (reached_axis) {
        const PartProfile before = GenerateInfo;
        bool fell = Utility::GyroUtility::DropCutAway(GenerateInfo);
        if (DesignInfo) fell = Utility::GyroUtility::DropCutFree(GenerateInfo, *DesignInfo) || fell;
        if (fell) LetFall(before);
    }
    // A vertex comes down to its ring's radius as it passes the blade's side, even when the blade has
    // moved on. So a brief touch leaves no lumps, and what the player sees is what is scored. A ring that is
    // gone, cut through or fallen away, goes whole at once.
    for (int index = 0; index < count; ++index) {
        Vec3& vertex = mesh->positions[index];
        const float radius = rings[RingOfVertex(index)].radius;
        const float distance = std::sqrt(vertex.x * vertex.x + vertex.z * vertex.z);
        if ((passing[index] || radius == 0) && distance > radius + kNegligible) {
            vertex *= Vec3(radius / distance, 1, radius / distance);
            changed = true;
        }
    }
    if (changed) ReBuildNormal();
    CutGyroEvent(touched, reached_axis);
}

// A copy of the fallen rings drops and tips over about its own middle, as if knocked off the spindle, and is
// gone below the lathe.
void GenerateGyro::LetFall(const PartProfile& before) {
    PartProfile fallen = GenerateInfo;
    float low = TotalHeight(), high = 0;
    for (std::size_t ring = 0; ring < fallen.rings.size(); ++ring) {
        PartProfile::Ring& copy = fallen.rings[ring];
        copy.radius = copy.radius == 0 ? before.rings[ring].radius : 0;
        if (copy.radius == 0) continue;
        low = std::min(low, copy.height);
        high = std::max(high, copy.height);
    }
    const Vec3 middle(0, (low + high) / 2 * Object().LocalScale().y, 0);

    SceneObject& pivot = SceneObject::Create("FallenPiece");
    pivot.SetPosition(Object().Position() + middle);
    SceneObject& piece = pivot.AddChild("Piece", -middle);
    GenerateGyro& turned = AddTurnedPart(piece);
    turned.details = details;
    turned.layer = layer;
    turned.Height = Height;
    turned.Radius = Radius;
    turned.IsInBattle = true;
    turned.GenerateInfo = std::move(fallen);
    turned.CreateByInfo();
    piece.Require<MeshRenderer>().material = Object().Require<MeshRenderer>().material;
    piece.SetRotation(Object().Rotation());
    piece.SetLocalScale(Object().LocalScale());
    Animate::Move(pivot, pivot.Position() + kFallTo, kFallSeconds).SetEase(Ease::InQuad);
    Animate::Turn(pivot, kForward, -60, kFallSeconds).SetEase(Ease::InQuad).OnComplete([&pivot] {
        pivot.Destroy();
    });
}

void GenerateGyro::CutGyroEvent(bool touched, bool reached_axis) {
    if (touched) {
        triggerTimer = 0;
        if (!reached_axis) {
            if (!std::exchange(cut_announced_, true))
                EventCenter::Broadcast(EventCode::GYRO_IS_CUTTING, true);
            return;
        }
    }
    if (!cut_announced_) return;
    triggerTimer += GameTime::Delta();
    if (triggerTimer > triggerTime) {
        cut_announced_ = false;
        triggerTimer = 0;
        EventCenter::Broadcast(EventCode::GYRO_IS_CUTTING, false);
    }
}

}  // namespace spinwright

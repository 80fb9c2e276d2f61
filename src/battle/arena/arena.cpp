/*
 * Builds the arena that the gyros fight in and the marks shown on it. The dish is a parabola given
 * by DishHeight, from which the visible bowl, its inlays and the floor's collider are all made, so
 * that they agree. AddArena tags the floor as PLACE, and the mark that MarkLanding hangs under a
 * gyro finds the floor by that tag to lie flat on it. UnmarkGyro finds the mark by its name.
 */
#include "battle/arena/arena.h"

#include "art/materials/effects.h"
#include "art/models/model.h"
#include "battle/simulation/area_trigger.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/constants/names.h"
#include "making/gyro/side_colors.h"

namespace spinwright {
namespace {

using namespace art;

constexpr int kSegments = 64;
constexpr const char* kMarkName = "Mark";
constexpr Paint kInlay{Finish::Glow, Color::Hex(0xb48a42)};

// Grows with the square of the radius: 0 in the middle, a quarter of the rim's height halfway out
// and all of it at kArenaRadius.
float DishHeight(float radius) {
    return kRimHeight * radius * radius / (kArenaRadius * kArenaRadius);
}

// The part of the dish between two radii, lifted a little.
Mesh DishBand(float inner, float outer, float lift, int rings = 1, int segments = kSegments) {
    Outline profile;
    for (int i = 0; i <= rings; ++i) {
        // Goes from the outer radius to the inner, since Lathe puts the outside on the right of
        // the profile's way, which is then up.
        const float radius = Lerp(outer, inner, 1.0f * i / rings);
        profile.emplace_back(radius, DishHeight(radius) + lift);
    }
    return Lathe(profile, segments);
}

// Lays a flat figure on the dish, with its y pointing outwards.
Pose OnDish(float radius, float degrees) {
    // The slope of the parabola is 2 * height / radius, so the radius must not be 0. A turn of 90
    // degrees would lay the figure level, and taking the slope off tilts its outer end up with the
    // dish.
    const float slope = glm::degrees(std::atan(2 * DishHeight(radius) / radius));
    return {.at = AngleAxis(degrees, kUp) * Vec3(0, DishHeight(radius) + 0.03f, radius),
            .turn = {90 - slope, degrees, 0}};
}

Model Inlays() {
    Model inlays;
    for (const float radius : {1.0f, 2.9f, 4.8f})
        inlays.Add(DishBand(radius, radius + 0.05f, 0.015f), kInlay.Shaded(0.75f));
    inlays.Add(DishBand(6.45f, 6.53f, 0.015f), kInlay);
    // The doubled points make both tips sharp. At full detail the four curved stretches give 32
    // points and a closing one, which Plate drops.
    const Mesh petal = Plate(Smooth(
        {{0, -0.7f}, {0, -0.7f}, {0.34f, 0.05f}, {0, 0.7f}, {0, 0.7f}, {-0.34f, 0.05f}, {0, -0.7f}}, 8));
    for (int degrees = 0; degrees < 360; degrees += 30)
        inlays.Add(petal, {Finish::Glow, Color::Hex(0x34657e)}, OnDish(1.95f, degrees));
    const Mesh tick = Plate({{-0.035f, -0.2f}, {0.035f, -0.2f}, {0.035f, 0.2f}, {-0.035f, 0.2f}});
    const Mesh lozenge = Plate(Circle(0.24f, 4));
    // Forty places, 9 degrees apart: every fifth is a multiple of 45 and gets a lozenge, which
    // makes 8 of them among 32 ticks.
    for (int degrees = 0; degrees < 360; degrees += 9)
        inlays.Add(degrees % 45 ? tick : lozenge, kInlay, OnDish(6.92f, degrees));
    return inlays;
}

// A lacquered drum with a brass rim and studs, on a stone step.
Model Dish() {
    // The profiles below run from the bottom up or from the outside in, so that they face outwards
    // and up. The drum's top at h - 0.2 ends just above the brass rim's lower edge at h - 0.25,
    // which covers the joint.
    const float r = kArenaRadius, h = kRimHeight, foot = kGroundLevel + 0.35f;
    Model dish;
    dish.Add(Graded(DishBand(0, r, 0, 8), 0, kWhite, h, Color::Hex(0x66707c)),
             {Finish::Cloth, Color::Hex(0x22485f)})
        .Add(Inlays())
        .Add(DishBand(r - 0.16f, r, 0.02f), {Finish::Glow, Color::Hex(0xe2492f)})
        .Add(Lathe(Smooth({{r + 0.62f, h - 0.25f}, {r + 0.58f, h + 0.08f}, {r + 0.3f, h + 0.2f}, {r, h}}, 2),
                   kSegments),
             paint::kBrass)
        .Add(Lathe({{r + 0.45f, foot}, {r + 0.8f, foot + 0.65f}, {r + 0.6f, h - 0.2f}}, kSegments),
             paint::kRedLacquer.Shaded(0.8f))
        .Add(Lathe({{r + 1.6f, kGroundLevel}, {r + 1.5f, foot}, {r, foot}}, kSegments),
             paint::kStone.Shaded(0.75f));
    const Mesh stud = Lathe({{0, -0.13f}, {0.13f, 0}, {0, 0.13f}}, 5);
    for (int degrees = 0; degrees < 360; degrees += 9) {
        dish.Add(stud, paint::kBrass, {.at = AngleAxis(degrees, kUp) * Vec3(0, foot + 0.85f, r + 0.75f)});
    }
    return dish;
}

// Returns the collider so that the caller can go on to make it a trigger.
MeshCollider& AddSurface(SceneObject& object, const Mesh& mesh) {
    auto& collider = object.Add<MeshCollider>();
    collider.SetMesh(mesh.positions, {mesh.triangles.begin(), mesh.triangles.end()});
    return collider;
}

// Keeps its object flat on the dish, however the gyro above it leans.
class LieOnDish : public Component {
    void OnLateFrame() override {
        // The ray starts 1 above the object and ends 1 below it. It may also meet other colliders,
        // such as a gyro's, so only hits tagged PLACE count; without one the rotation stays as it
        // was.
        for (const auto& hit : Physics::RaycastAll({Object().Position() + kUp, -kUp}, 2)) {
            if (hit.Object().Tag() != GameTags::PLACE) continue;
            Object().SetRotation(LookRotation(glm::cross(kRight, hit.normal), hit.normal));
        }
    }
};

}  // namespace

SceneObject& AddArena(SceneObject& scene, Vec3 center) {
    SceneObject& arena = Dish().Place(scene, "Arena", {.at = center});
    SceneObject& floor = arena.AddChild("Floor");
    floor.SetTag(GameTags::PLACE);
    // The same 8 rings as the visible bowl, without its inlays and with 48 segments instead of 64.
    AddSurface(floor, DishBand(0, kArenaRadius, 0, 8, 48));

    // Flat and low: a gyro off the floor stands in it, and the lowest fly-in passes over it.
    constexpr float kEdgeHeight = 0.25f;
    SceneObject& edge = arena.AddChild("Edge");
    // Listed from the outside in, so the ring faces up.
    AddSurface(edge, Lathe({{11, kEdgeHeight}, {8, kEdgeHeight}}, 48)).is_trigger = true;
    auto& trigger = edge.Add<AreaTrigger>();
    trigger.battleCenter = arena.AddChild("Center");
    trigger.deathHeight = kRimHeight;
    return arena;
}

void BuildAimArrow(SceneObject& arrow) {
    // Scales only the width: with 0.2 the head is 1.04 wide and the tail 0.12, while the length
    // stays 5. The gradient is applied before the turn, while the length still runs along y.
    const auto shape = [](float w) {
        return Plate({{-0.3f * w, 0},
                      {0.3f * w, 0},
                      {w, 3.7f},
                      {2.6f * w, 3.5f},
                      {0, 5},
                      {-2.6f * w, 3.5f},
                      {-w, 3.7f}});
    };
    Model()
        .Add(Graded(shape(0.2f), 0, Color::Hex(0xf08a3c), 5, kWhite), {Finish::Glow, Color::Hex(0xffd873)},
             {.turn = {90, 0, 0}})
        .Place(arrow, "Model");
}

void MarkLanding(SceneObject& gyro, AllEnum::GyroType side) {
    // Any side other than Player gets the enemy's colour.
    const Color color = side == AllEnum::GyroType::Player ? kPlayerColor : kEnemyColor;
    // Just over the dish's inlays.
    const Vec3 lifted{0, 0.055f, 0};
    SceneObject& mark = Model()
                            .Shadow(lifted, {0.75f, 0.75f}, 0.7f)
                            .Add(Lathe({{0.7f, 0}, {0.64f, 0}}, 40), {Finish::Glow, color}, {.at = lifted})
                            .Halo({0, 0.6f, 0}, 0.9f, color.WithAlpha(0.35f))
                            .Place(gyro, kMarkName);
    mark.Add<LieOnDish>();
    const ParticleSettings dust{.burst = 10,
                                .play_on_enable = true,
                                .lifetime = {0.4f, 0.7f},
                                .speed = {1, 2.6f},
                                .size = {0.5f, 0.9f},
                                .color = Color::Hex(0xd8c8a8, 0.35f),
                                .drag = 3,
                                .end_size = 1.8f};
    mark.AddChild("Dust", lifted).Add<ParticleEmitter>(dust, MaterialOf(Speck::Dust));
}

void UnmarkGyro(SceneObject& gyro) {
    // Hides the mark without removing it, and does nothing for a gyro that has none.
    if (SceneObject* mark = gyro.Find(kMarkName)) mark->SetActive(false);
}

}  // namespace spinwright

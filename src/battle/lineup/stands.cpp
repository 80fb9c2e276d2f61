/*
 * Builds the stands' corner of the scene: a rug, a lacquered gate behind and three pedestals, one
 * for each line-up slot. AddStands places one parent object at kStandsCenter, hangs the light and
 * the GyroStandManager on it, then hands the manager each stand that AddStand makes. The index in
 * StandArray is the line-up slot, with slot 0 the larger main stand in the middle.
 */
#include "battle/lineup/stands.h"

#include "art/materials/effects.h"
#include "art/materials/lights.h"
#include "art/models/lanterns.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "battle/lineup/gyro_stand_manager.h"
#include "engine/render/mesh_renderer.h"

// Everything here is placed relative to kStandsCenter.
namespace spinwright {
namespace {

using namespace art;

// The main stand's radius of 0.66 and a side stand's 0.56 add up to 1.22, so this spacing leaves
// 0.2 between their rims.
constexpr float kStandSpacing = 1.42f;
constexpr float kGateDistance = 4.6f;
constexpr float kGateHalfWidth = 3.2f;

SceneObject& AddStand(SceneObject& parent, int slot) {
    const bool is_main = slot == 0;
    const float radius = is_main ? 0.66f : 0.56f, height = is_main ? 0.72f : 0.46f;
    // Slot 0 stands at x 0, slot 1 at -1.42 and slot 2 at 1.42, so the array's order is the slot
    // order and not left to right.
    const Vec3 at{std::array{0.0f, -kStandSpacing, kStandSpacing}[slot], 0.04f, 0};
    SceneObject& stand = Pedestal(radius, height)
                             .Shadow({0, height + 0.03f, 0}, Vec2(radius * 0.6f), 0.5f)
                             .Place(parent, fmt::format("Stand_{}", slot + 1), {.at = at});
    const Color felt = Color::Hex(0x2a8f80);
    // The grade runs from felt to felt, which gives the disc one flat colour.
    stand.AddChild("Tai", {0, height, 0}).Add<MeshRenderer>().mesh =
        std::make_shared<Mesh>(Graded(Cylinder(radius * 0.74f, 0.02f, 0.005f, 32), 0, felt, 1, felt));
    SceneObject& effect = Model()
                              .Add(Torus(radius, 0.025f), {Finish::Glow, Color::Hex(0xffd873)})
                              .Halo({0, 0.5f, 0}, 1.3f, Color::Hex(0xffd873, 0.45f))
                              .Place(stand, "Effect", {.at = {0, height, 0}});
    AddGlints(effect, {radius, 0.5f, radius});
    // Dividing by kGyroScale cancels that factor: a child scaled by kGyroScale comes out at 1.3 on
    // the main stand and 1.1 on the others.
    stand.AddChild("Point", {0, height + 0.02f, 0})
        .SetLocalScale((is_main ? 1.3f : 1.1f) / GyroStandManager::kGyroScale);
    return stand;
}

// A lacquered gate that frames the arena, hung with lanterns and the two sides' banners.
Model Gate() {
    constexpr float kHeight = 4.3f;
    Model gate;
    gate.Add(RoundedBox({kGateHalfWidth * 2 + 1.4f, 0.3f, 0.3f}), paint::kRedLacquer,
             {.at = {0, kHeight - 0.5f, 0}})
        .Add(TiledRoof(kGateHalfWidth * 2 + 2, 2), {.at = {0, kHeight, 0}, .stretch = {1, 0.6f, 1}})
        .Add(LanternString({-kGateHalfWidth, 3.1f, -0.2f}, {kGateHalfWidth, 3.1f, -0.2f}, 6, 0.35f, 0.5f));
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kGateHalfWidth;
        gate.Add(Cylinder(0.2f, kHeight), paint::kRedLacquer, {.at = {x, 0, 0}})
            .Add(Cylinder(0.36f, 0.45f, 0.1f), paint::kStone, {.at = {x, 0, 0}})
            .Add(Torus(0.21f, 0.04f, 16), paint::kBrass, {.at = {x, 0.55f, 0}})
            .Shadow({x, 0.02f, 0}, {0.8f, 0.8f})
            .Add(Banner(1.5f, side < 0 ? paint::kBlueCloth.Shaded(1.6f) : paint::kRedCloth),
                 {.at = {x, 2.6f, -0.26f}})
            .Add(PottedBamboo(2.4f), {.at = {side * 3.5f, 0, -1.9f}});
    }
    return gate;
}

LightRig StandsLight() {
    LightRig light = StageLight({0, 1, 0}, 3.4f);
    for (const float side : {-1.0f, 1.0f})
        light.lamps.push_back(LanternLamp({side * 2.2f, 2.6f, kGateDistance - 1.2f}, 5));
    // The rig hangs on the stands' parent, so the arena's centre has kStandsCenter taken off it
    // first.
    light.lamps.push_back({kArenaCenter - kStandsCenter + kUp * 9.0f, Color::Hex(0xffe9c8), 2.4f, 30});
    light.fog_start = 20;
    light.fog_end = 110;
    // The gate hides the sky, unless the screen is a tall one.
    light.skyline = 18;
    return light;
}

}  // namespace

void AddStands(SceneObject& scene) {
    SceneObject& spot = Model()
                            .Add(Rug(2.7f), {.at = {0, 0.01f, 0}})
                            .Add(Gate(), {.at = {0, 0, kGateDistance}})
                            .Place(scene, "Stands", {.at = kStandsCenter});
    AddFireflies(spot, {0, 1.8f, 3}, {3, 1.2f, 2});
    spot.Add<Lighting>(StandsLight());

    // This marker is a child of the scene and not of the stands' parent, so it needs the full
    // kStandsCenter in its position.
    scene.AddChild("GyroShowPos", kStandsCenter + kForward * -1.5f);

    auto& manager = spot.Add<GyroStandManager>();
    // Both fields share one cloth material, so a change from one to the other leaves the look as
    // it was.
    manager.standNormalMat = manager.standLightMat = MaterialOf(Finish::Cloth);
    for (int slot = 0; slot < kLineUpSlots; ++slot) manager.StandArray[slot] = AddStand(spot, slot);
}

}  // namespace spinwright

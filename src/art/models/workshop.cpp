/*
 * Assembles a room from ready-made models and adds its light. AddWorkshop places the shell first,
 * with the furniture along the back wall if wanted, and then hangs the wings, lanterns, lighting
 * and fireflies under that object, so that the one pose in the options moves them all. Furniture
 * is laid out relative to the back wall, and the rest in the room's own coordinates.
 */
#include "art/models/workshop.h"

#include "art/materials/effects.h"
#include "art/models/lanterns.h"
#include "art/models/props.h"
#include "art/models/room.h"

namespace spinwright::art {
namespace {

constexpr float kHeight = 9;
constexpr float kDepth = 12;
// With the back wall at 4 and a depth of 12 this is -2, so the floor runs from z = -8 to 4.
constexpr float kMiddle = kWorkshopBack - kDepth / 2;

Model Shell() {
    Model shell;
    return shell.Add(PlankFloor({2 * kWorkshopSide, kDepth}), {.at = {0, 0, kMiddle}})
        .Add(PanelledWall(2 * kWorkshopSide, kHeight), {.at = {0, 0, kWorkshopBack}})
        .Add(MoonWindow(), {.at = {0, 3.45f, kWorkshopBack}, .scale = 1.08f})
        .Add(LanternString({-2.7f, 5.3f, 3.4f}, {2.7f, 5.3f, 3.4f}, 7, 0.42f, 0.36f));
}

// A model of its own for each side, since it is mostly out of view.
Model Wing(float side) {
    // The windows join the wall before it is turned, so they turn along with it: 3 to either side
    // of the middle becomes z = -5 and z = 1.
    Model wall;
    wall.Add(PanelledWall(kDepth, kHeight))
        .Add(LatticeWindow({2.2f, 1.7f}), {.at = {-3, 3, 0}})
        .Add(LatticeWindow({2.2f, 1.7f}), {.at = {3, 3, 0}});
    Model wing;
    // The banners hang 1.7 to either side of the window at 5.2, which gives 3.5 and 6.9.
    return wing.Add(wall, {.at = {side * kWorkshopSide, 0, kMiddle}, .turn = {0, side * 90, 0}})
        .Add(LatticeWindow({2, 1.7f}), {.at = {side * 5.2f, 3, kWorkshopBack}})
        .Add(Banner(2.1f), {.at = {side * 3.5f, 4.3f, kWorkshopBack}})
        .Add(Banner(2.1f), {.at = {side * 6.9f, 4.3f, kWorkshopBack}})
        .Add(LanternString({side * 3.1f, 5.3f, 3.4f}, {side * 7.8f, 5.3f, 2}, 6, 0.42f, 0.36f));
}

// Relative to the foot of the back wall.
Model Furniture() {
    // Negative z leads into the room. What stands on the bench has y = 0.95, the height in the
    // bench's size, so the two must change together.
    Model furniture;
    furniture.Add(Bench({2.3f, 0.95f, 0.8f}), {.at = {0, 0, -0.6f}})
        .Add(Vase(), {.at = {-0.8f, 0.95f, -0.55f}, .scale = 0.9f})
        .Add(Coin(), {.at = {0.8f, 1.16f, -0.5f}, .turn = {10, 18, 0}, .scale = 0.42f})
        .Add(Cylinder(0.2f, 0.2f, 0.015f), paint::kOak, {.at = {0.25f, 0.95f, -0.6f}})
        .Add(Cylinder(0.15f, 0.14f, 0.015f), paint::kJade, {.at = {-0.25f, 0.95f, -0.7f}})
        .Add(ToolRack(), {.at = {1.8f, 2.15f, 0}})
        .Add(Shelf(1.2f), {.at = {-1.8f, 1.9f, 0}})
        .Add(LogPile(), {.at = {-1.85f, 0, -0.7f}})
        .Add(PottedBamboo(1.9f), {.at = {2.15f, 0, -0.85f}, .scale = 0.85f});
    for (int i = 0; i < 3; ++i) {
        // The tops are at x = -2.18, -1.8 and -1.42, centred on the shelf and at its height.
        furniture.Add(OrnamentalTop(i), {.at = {-2.18f + i * 0.38f, 1.9f, -0.25f}, .scale = 0.37f});
    }
    return furniture;
}

Model WingFurniture(float side) {
    Model furniture;
    // Positions are mirrored by the side's sign. The tops 3 and 4 carry on from the 0 to 2 of the
    // shelf, so no number comes twice.
    return furniture.Add(Bench(), {.at = {side * 5.2f, 0, -0.65f}})
        .Add(Vase(paint::kJade), {.at = {side * 4.7f, 0.95f, -0.6f}})
        .Add(OrnamentalTop(side < 0 ? 3 : 4), {.at = {side * 5.6f, 0.95f, -0.6f}, .scale = 0.6f})
        .Add(PottedBamboo(3), {.at = {side * 7.1f, 0, -0.8f}});
}

}  // namespace

SceneObject& AddWorkshop(SceneObject& parent, const WorkshopOptions& options) {
    const Pose at_wall{.at = {0, 0, kWorkshopBack}};
    Model room = Shell();
    if (options.furnished) room.Add(Furniture(), at_wall);
    SceneObject& workshop = room.Place(parent, "Workshop", options.pose);

    // A copy, since the options are constant and the loop below adds lamps to it.
    LightRig light = options.light;
    light.skyline = 90;
    for (const float side : {-1.0f, 1.0f}) {
        Model wing = Wing(side);
        if (options.furnished) wing.Add(WingFurniture(side), at_wall);
        wing.Place(workshop, "Wing");
        // The lantern and its lamp share this point, so the light comes from where the lantern
        // hangs. The left one is at 3.63 and the right one at 3.87.
        const Vec3 flame(side * 1.68f, 3.75f + side * 0.12f, 2.9f);
        HangLantern(workshop, flame, 5, 0.88f);
        light.lamps.push_back(LanternLamp(flame, 4.2f));
    }
    workshop.Add<Lighting>(light);
    AddFireflies(workshop, {0, 2.4f, 1.5f}, {2.6f, 2, 1.8f});
    return workshop;
}

}  // namespace spinwright::art

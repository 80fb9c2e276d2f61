/*
 * Models four treasure chests from shared parts. Each builder starts from plain walls, then lays
 * hoops, posts, straps and ornaments over them, and fills a lid kept apart from the body so that
 * it can swing on a hinge. Parts are placed by small offsets from the common width, depth and rim,
 * which decide what stands in front of what, so a change to one of them can bury another part or
 * leave it floating.
 */
#include "rewards/boxes/chests.h"

namespace spinwright {
namespace {

using namespace art;

// The chest faces -z, so the front is at -0.19 and anything meant to be seen there needs a smaller
// z.
constexpr float kWidth = Chest::kWidth, kDepth = Chest::kDepth, kRim = Chest::kRim, kFront = -kDepth / 2;
// Outlines are extruded along z; the sideways turn lays that length along x, so a profile drawn
// across the depth becomes a lid as long as the chest.
constexpr Vec3 kSideways{0, 90, 0}, kUpright{90, 0, 0};
// Used as a factor on a coordinate, so that one loop places a part and its mirror image.
constexpr float kSides[] = {-1, 1};

// Half an ellipse in steps of 15 degrees, which gives 13 points from one end of the base over the
// top to the other.
Outline Arch(float half_width, float height) {
    Outline arch;
    for (int degrees = 0; degrees <= 180; degrees += 15) {
        arch.push_back(Vec2(AngleAxis(degrees, kForward) * kRight) * Vec2(half_width, height));
    }
    return arch;
}

// The walls from `foot` up to the rim, and the light that shows when the lid lifts.
Model Walls(Paint paint, float foot) {
    Model walls;
    // With a foot of 0.04 the walls are 0.26 high around y = 0.17, so they span 0.04 to 0.3. The
    // glowing slab reaches 0.306, just over the rim, and is inset by 0.035 on each side so that
    // the closed lid hides it.
    return walls.Add(RoundedBox({kWidth, kRim - foot, kDepth}), paint, {.at = {0, (kRim + foot) / 2, 0}})
        .Add(RoundedBox({kWidth - 0.07f, 0.02f, kDepth - 0.07f}, 0.005f),
             {Finish::Glow, Color::Hex(0xffe9a8)}, {.at = {0, kRim - 0.004f, 0}});
}

// A hoop around the box at that height.
void AddHoop(Model& model, Paint paint, float y, float height) {
    // Bars on the long sides reach z = 0.205 against a wall at 0.19, and the end bars x = 0.295
    // against 0.28. Both stand out by 0.015, and the long bars are just wide enough to close the
    // corners.
    for (const float side : kSides) {
        model
            .Add(RoundedBox({kWidth + 0.03f, height, 0.04f}, 0.01f), paint,
                 {.at = {0, y, side * (kFront + 0.005f)}})
            .Add(RoundedBox({0.04f, height, kDepth}, 0.01f), paint,
                 {.at = {side * (kWidth / 2 - 0.005f), y, 0}});
    }
}

// The thickness settles whether posts or hoops lie on top. At 0.075 a post reaches x = 0.3055 and
// covers a hoop's 0.295; at 0.05 it reaches 0.293 and the hoop runs over it.
void AddPosts(Model& model, Paint paint, float foot, float thickness) {
    for (const float x : kSides) {
        for (const float z : kSides) {
            model.Add(RoundedBox({thickness, kRim - foot, thickness}, 0.012f), paint,
                      {.at = {x * (kWidth / 2 - 0.012f), (kRim + foot) / 2, z * (kDepth / 2 - 0.012f)}});
        }
    }
}

void AddFeet(Model& model) {
    for (const float x : kSides) {
        for (const float z : kSides) {
            // Flattened to 0.035 in half height and centred at that height, a foot touches the
            // ground at 0 and reaches 0.07, well into walls that start at 0.04.
            model.Add(Sphere(0.05f, 8), paint::kBrass,
                      {.at = {x * (kWidth / 2 - 0.02f), 0.035f, z * (kDepth / 2 - 0.02f)},
                       .stretch = {1, 0.7f, 1}});
        }
    }
}

void AddHandles(Model& model, Paint paint) {
    for (const float side : kSides) {
        model.Add(Torus(0.05f, 0.018f, 12), paint,
                  {.at = {side * (kWidth / 2 + 0.016f), 0.17f, 0}, .turn = {0, 0, 90}});
    }
}

// A vaulted lid with riveted straps that run on down the body.
void AddVault(Chest& chest, Paint skin, Paint strap, float height) {
    chest.lid.Add(Extrude(Arch(kDepth / 2, height), kWidth, 0.012f), skin, {.turn = kSideways});
    AddHoop(chest.lid, strap, 0.02f, 0.036f);
    for (const float side : kSides) {
        const float x = side * 0.185f;
        // The strap's arch is a little larger than the vault's in both directions; at the same
        // size the two surfaces would coincide and flicker.
        chest.lid.Add(Extrude(Arch(kDepth / 2 + 0.012f, height + 0.014f), 0.062f, 0.008f), strap,
                      {.at = {x, 0, 0}, .turn = kSideways});
        // A single bar through the whole body shows at front and back, 0.011 proud of each. It
        // runs from y = 0.045 to 0.285, so it ends below the rim and does not touch the lid.
        chest.body.Add(RoundedBox({0.062f, kRim - 0.06f, kDepth + 0.022f}, 0.008f), strap,
                       {.at = {x, kRim / 2 + 0.015f, 0}});
        for (const float y : {0.12f, 0.2f})
            chest.body.Add(Sphere(0.015f, 6), strap, {.at = {x, y, kFront - 0.012f}});
    }
}

void AddLock(Model& body, const Outline& plate, Paint paint) {
    constexpr Paint kHole{Finish::Glow, Color::Hex(0x140c08)};
    // The plate must clear the hoops: it spans z = -0.197 to -0.227, while they end at -0.205. The
    // keyhole, a disc above a triangle, is flat and lies 0.002 in front of the plate.
    const Vec3 at(0, kRim - 0.05f, kFront - 0.022f);
    body.Add(Extrude(plate, 0.03f, 0.008f), paint, {.at = at})
        .Add(Plate(Circle(0.017f, 10)), kHole, {.at = at + Vec3(0, 0.006f, -0.017f)})
        .Add(Plate({{-0.013f, -0.04f}, {0.013f, -0.04f}, {0, 0.01f}}), kHole,
             {.at = at + Vec3(0, 0, -0.017f)});
}

Chest Crate() {
    constexpr Paint kPine{Finish::Varnish, Color::Hex(0xe2b276)};
    Chest chest{.body = Walls(kPine.Shaded(0.4f), 0)};
    for (int board = 0; board < 3; ++board) {
        // Boards 0.092 high at a pitch of 0.1 leave gaps of 0.008, through which the much darker
        // walls show as seams. The middle board is shaded by 0.92 so that neighbours differ, and
        // the lid's planks follow the same scheme.
        AddHoop(chest.body, kPine.Shaded(1 - 0.08f * (board % 2)), 0.05f + 0.1f * board, 0.092f);
        chest.lid.Add(RoundedBox({kWidth + 0.05f, 0.085f, 0.138f}, 0.014f),
                      kPine.Shaded(1 - 0.08f * (board % 2)), {.at = {0, 0.045f, (board - 1) * 0.142f}});
    }
    AddPosts(chest.body, paint::kRosewood, 0, 0.075f);
    for (const float side : kSides) {
        chest.lid.Add(RoundedBox({0.07f, 0.11f, kDepth + 0.07f}, 0.012f), paint::kRosewood,
                      {.at = {side * 0.2f, 0.056f, 0}});
    }
    chest.lid.Add(Torus(0.07f, 0.024f, 14), paint::kSteel, {.at = {0, 0.09f, 0}, .turn = kUpright});
    AddLock(chest.body, {{-0.05f, -0.06f}, {0.05f, -0.06f}, {0.05f, 0.05f}, {-0.05f, 0.05f}}, paint::kSteel);
    return chest;
}

Chest Trunk() {
    constexpr Paint kBlue{Finish::Lacquer, Color::Hex(0x3f7fe0)};
    Chest chest{.body = Walls(kBlue.Shaded(0.85f), 0)};
    // This band spans 0 to 0.056 and closes the foot of the trunk; the next one ends at 0.299,
    // just short of the rim, so the lid can rest there.
    AddHoop(chest.body, paint::kSteel, 0.028f, 0.056f);
    AddHoop(chest.body, paint::kSteel, kRim - 0.018f, 0.034f);
    AddVault(chest, kBlue, paint::kSteel, 0.17f);
    AddHandles(chest.body, paint::kSteel);
    AddLock(chest.body,
            {{0, -0.09f}, {0.062f, -0.035f}, {0.062f, 0.06f}, {-0.062f, 0.06f}, {-0.062f, -0.035f}},
            paint::kSteel);
    return chest;
}

Chest Coffer() {
    constexpr Paint kCinnabar{Finish::Lacquer, Color::Hex(0xf2601a)};
    Chest chest{.body = Walls(kCinnabar.Shaded(0.85f), 0.04f)};
    AddFeet(chest.body);
    AddHoop(chest.body, paint::kBrass, 0.065f, 0.045f);
    AddHoop(chest.body, paint::kBrass, kRim - 0.018f, 0.034f);
    AddPosts(chest.body, paint::kBrass, 0.04f, 0.05f);
    AddVault(chest, kCinnabar, paint::kBrass, 0.2f);
    AddHandles(chest.body, paint::kBrass);
    // The ring and its jade sit on the vault's slope: at z = -0.143 an arch 0.19 deep and 0.2 high
    // stands at about 0.132. The tilt of 48 degrees follows the slope there, so a new vault height
    // needs new numbers here.
    chest.lid.Add(Torus(0.048f, 0.02f, 14), paint::kBrass, {.at = {0, 0.135f, -0.143f}, .turn = {-48, 0, 0}})
        .Add(Sphere(0.042f, 10), paint::kJade, {.at = {0, 0.135f, -0.143f}});
    for (const float side : kSides) {
        // These discs lie 0.008 further back than the lock plate, which overlaps them. They reach
        // x = 0.123 against its 0.082, so they look out on either side like ears.
        chest.body.Add(Extrude(Circle(0.045f, 12), 0.02f, 0.006f), paint::kBrass,
                       {.at = {side * 0.078f, kRim - 0.07f, kFront - 0.014f}});
    }
    AddLock(chest.body, Circle(0.082f, 16), paint::kBrass);
    return chest;
}

Chest Shrine() {
    constexpr Paint kViolet{Finish::Lacquer, Color::Hex(0x9440cc)};
    constexpr Paint kLight{Finish::Glow, Color::Hex(0xffb8fa)};
    Chest chest{.body = Walls(kViolet.Shaded(0.8f), 0.04f)};
    AddFeet(chest.body);
    AddHoop(chest.body, paint::kBrass, 0.07f, 0.055f);
    AddHoop(chest.body, kLight, kRim - 0.028f, 0.02f);
    AddPosts(chest.body, paint::kBrass, 0.04f, 0.065f);
    AddHandles(chest.body, paint::kBrass);
    for (const float z : kSides) {
        // The light is narrower than its brass frame but thicker, 0.05 against 0.03, so it stands
        // out by 0.01 in the middle. The outer loop puts the same three on the front and the back.
        const auto add_gem = [&](float x, float radius) {
            chest.body
                .Add(Extrude(Circle(radius, 4), 0.03f, 0.008f), paint::kBrass, {.at = {x, 0.18f, z * kFront}})
                .Add(Extrude(Circle(radius * 0.58f, 4), 0.05f, 0.008f), kLight,
                     {.at = {x, 0.18f, z * kFront}});
        };
        add_gem(0, 0.095f);
        for (const float x : kSides) add_gem(x * 0.165f, 0.045f);
    }

    // A section across the depth, with eaves at 0.25 that overhang the walls by 0.06 and a flat
    // ridge at 0.19.
    const Outline roof{{-0.2f, 0},     {0.2f, 0},       {0.25f, 0.055f}, {0.17f, 0.06f},  {0.09f, 0.11f},
                       {0.02f, 0.19f}, {-0.02f, 0.19f}, {-0.09f, 0.11f}, {-0.17f, 0.06f}, {-0.25f, 0.055f}};
    chest.lid.Add(Extrude(roof, kWidth + 0.05f, 0.006f), kViolet, {.turn = kSideways});
    for (const float x : {-0.3f, -0.1f, 0.1f, 0.3f}) {
        // The same section enlarged by 1.07 raises the ribs about 0.011 above the ridge. The outer
        // two, at 0.3, straddle the roof's ends at 0.305 and so trim the gables.
        chest.lid.Add(Extrude(roof, 0.028f, 0.006f), paint::kBrass,
                      {.at = {x, -0.002f, 0}, .turn = kSideways, .scale = 1.07f});
    }
    chest.lid
        .Add(Tube({{-0.35f, 0.27f, 0},
                   {-0.32f, 0.22f, 0},
                   {-0.25f, 0.2f, 0},
                   {0.25f, 0.2f, 0},
                   {0.32f, 0.22f, 0},
                   {0.35f, 0.27f, 0}},
                  0.02f),
             paint::kBrass)
        .Add(Cylinder(0.04f, 0.025f, 0.006f, 10), paint::kBrass, {.at = {0, 0.21f, 0}})
        .Add(Sphere(0.042f, 10), kLight, {.at = {0, 0.265f, 0}});
    return chest;
}

}  // namespace

Chest ChestOf(AllEnum::TreasureBoxType kind) {
    switch (kind) {
        case AllEnum::TreasureBoxType::Rare: return Trunk();
        case AllEnum::TreasureBoxType::Epic: return Coffer();
        case AllEnum::TreasureBoxType::Legend: return Shrine();
        // Common shares this branch with unknown values, so a new kind without a case of its own
        // would quietly appear as a crate.
        default: return Crate();
    }
}

}  // namespace spinwright

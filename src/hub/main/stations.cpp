/*
 * Builds the hub's furniture out of simple solids and gives each piece a short show. The Furnish
 * functions share one path: parts that stay still are merged into a model, parts that move are
 * placed as objects of their own, and the returned Performance starts animations on those. The
 * closures hold plain references or pointers to objects under the station, so they must not run
 * once the station is gone.
 */
#include "hub/main/stations.h"

#include "art/materials/effects.h"
#include "art/models/lanterns.h"
#include "art/models/motion.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "engine/animation/animation.h"

namespace spinwright {
namespace {

using namespace art;

constexpr Vec3 kOnItsSide(0, 0, -90);
// From where the camera rests, about ten units away, the sections of a station's rings need less than
// half of their points, and its smaller curves a share of theirs. After a tap the camera comes within four
// units, where a station is twice as wide on the screen or more, so a stand-in gives way to the whole model
// at about one and a half times its width at rest in a window 540 wide.
constexpr float kSections = 0.4f;
constexpr Paint kPage{Finish::Cloth, Color::Hex(0xfff4dc)};
constexpr Paint kPrint{Finish::Cloth, Color::Hex(0x3c5a70)};

Mesh Slab(float x, float y, float z) {
    // The rounding is a third of the thinnest side and at most 0.02, so it cannot eat up a thin
    // sheet: a page 0.012 thick gets 0.004.
    return RoundedBox({x, y, z}, std::min({x, y, z, 0.06f}) / 3);
}

// An empty parent that holds a place and a tilt, so that a child can turn about an axis of that
// tilted space.
SceneObject& Pivot(SceneObject& parent, const char* name, Vec3 at, Vec3 turn = Vec3(0)) {
    SceneObject& pivot = parent.AddChild(name, at);
    pivot.SetLocalEuler(turn);
    return pivot;
}

// Expects the object at rest, as the goal is measured from where it is now. The four yoyo legs of
// 0.3 s go up, down, up, down; an odd count would leave it in the air.
void Hop(SceneObject& object, float height, float delay) {
    Animate::LocalMove(object, object.LocalPosition() + kUp * height, 0.3f)
        .SetEase(Ease::OutQuad)
        .SetDelay(delay)
        .SetLoops(4, LoopKind::Yoyo);
}

// Lies flat, from its spine at x = 0 out to that side, with a drawing of a top on it.
Model Page(float side) {
    const Outline top = {{0, -0.17f},      {0.14f, 0.02f},  {0.11f, 0.07f},
                         {0.025f, 0.09f},  {0.025f, 0.17f}, {-0.025f, 0.17f},
                         {-0.025f, 0.09f}, {-0.11f, 0.07f}, {-0.14f, 0.02f}};
    Model page;
    // The sheet is 0.44 wide and centred 0.225 out, so it covers 0.005 to 0.445 on its side of the
    // spine.
    page.Add(Slab(0.44f, 0.012f, 0.58f), kPage, {.at = {side * 0.225f, 0, 0}});
    if (side < 0)
        return page.Add(Plate(top), paint::kRedCloth, {.at = {-0.225f, 0.01f, 0}, .turn = {90, 0, 0}});
    for (int line = 0; line < 4; ++line)
        page.Add(Slab(0.022f, 0.004f, 0.4f), kPrint, {.at = {0.1f + line * 0.08f, 0.008f, 0}});
    return page;
}

}  // namespace

Performance FurnishLathe(SceneObject& station) {
    // Heights of the bench top and of the axis that the spindle and the work share. Being
    // constants, they can be read in the lambda below without a capture.
    constexpr float kTop = 0.68f, kAxis = 1.06f;
    WithStandIn(240, kSections, 0.75f, [] {
        Model lathe = Bench({1.55f, kTop, 0.75f});
        lathe.Add(Slab(1.35f, 0.07f, 0.26f), paint::kSteel.Shaded(0.5f), {.at = {0, kTop + 0.035f, 0.05f}})
            .Add(Slab(0.2f, 0.5f, 0.3f), paint::kRedLacquer, {.at = {-0.46f, kTop + 0.27f, 0.05f}})
            .Add(Slab(0.14f, 0.44f, 0.22f), paint::kRedLacquer, {.at = {0.56f, kTop + 0.24f, 0.05f}})
            .Add(Cylinder(0.025f, 1.4f), paint::kSteel, {.at = {-0.68f, kAxis, 0.05f}, .turn = kOnItsSide});
        for (int i = 0; i < 7; ++i) {
            lathe.Add(Torus(0.035f, 0.011f, 8), paint::kOak.Shaded(1.2f),
                      {.at = {-0.55f + i * 0.11f, kTop + 0.02f, -0.24f + 0.06f * std::sin(i * 2.4f)},
                       .turn = {i * 23.0f, 0, 25}});
        }
        return lathe;
    }).Place(station, "Lathe");

    // Its rings lie on its surface, and would sink into it between the corners of a coarser one as they spin.
    Model work;
    work.Add(Lathe(Smooth({{0, 0},
                           {0.2f, 0},
                           {0.2f, 0},
                           {0.2f, 0.12f},
                           {0.2f, 0.12f},
                           {0.07f, 0.17f},
                           {0.1f, 0.28f},
                           {0.27f, 0.38f},
                           {0.25f, 0.47f},
                           {0.1f, 0.62f},
                           {0.02f, 0.78f}})),
             paint::kOak.Shaded(1.15f), {.at = {0, -0.33f, 0}})
        .Add(Torus(0.268f, 0.016f, 20), paint::kJade, {.at = {0, 0.08f, 0}})
        .Add(Torus(0.27f, 0.03f, 20), paint::kBrass, {.at = {0, -0.66f, 0}});
    // Each bar runs right across the wheel, so three of them make six spokes.
    for (const float turn : {0.0f, 60.0f, 120.0f})
        work.Add(Slab(0.52f, 0.03f, 0.04f), paint::kBrass, {.at = {0, -0.66f, 0}, .turn = {0, turn, 0}});
    auto& spin = work.Place(station, "Work", {.at = {0, kAxis, 0.05f}, .turn = kOnItsSide}).Add<Spin>(90);

    Model chisel;
    chisel.Add(Cylinder(0.035f, 0.26f, 0.015f, 10), paint::kRedLacquer)
        .Add(Cylinder(0.038f, 0.04f, 0, 10), paint::kBrass, {.at = {0, 0.25f, 0}})
        .Add(Slab(0.05f, 0.26f, 0.014f), paint::kSteel, {.at = {0, 0.41f, 0}});
    SceneObject& tool =
        chisel.Place(station, "Chisel", {.at = {0.6f, kTop + 0.04f, -0.28f}, .turn = {0, 0, 90}});
    // Lies on the front of the work: x = 0.15 is 0.48 up the profile, where the radius is about
    // 0.25, and 0.05 - 0.25 puts the surface at z = -0.2.
    ParticleEmitter& sparks = AddSparkBurst(station.AddChild("Cut", {0.15f, kAxis, -0.2f}), 1);

    return [&spin, &tool, &sparks] {
        spin.speed = 900;
        // The chisel is 0.54 long, so tilted by 70 degrees and moved as below, its tip comes to
        // about y = 1.04, z = -0.17, right at the cut. The sparks wait for the move to complete,
        // or they would fly before the blade arrives.
        Animate::LocalRotate(tool, FromEuler({70, 0, 0}), 0.5f);
        Animate::LocalMove(tool, {0.15f, kAxis - 0.2f, -0.68f}, 0.5f).OnComplete([&sparks] {
            sparks.CallEvery(0, 0.3f, [&sparks] { sparks.Play(); });
        });
    };
}

Performance FurnishArena(SceneObject& station) {
    // The bowl is flat out to 0.6 of its radius, about 0.71, so the fighters, 0.5 from the middle,
    // circle on level ground.
    constexpr float kRadius = 1.18f, kFloor = 0.17f;
    // Its rim is what everyone looks at, so the stand-in keeps it whole, and only the thin rings on the floor
    // get a coarser section.
    const Mesh rim = Torus(kRadius + 0.01f, 0.055f, 40);
    WithStandIn(380, kSections, 1, [&rim] {
        Model arena;
        return arena.Shadow({0, 0, 0}, Vec2(kRadius * 1.4f))
            .Add(Lathe({{kRadius - 0.12f, 0}, {kRadius + 0.04f, 0.12f}, {kRadius + 0.04f, 0.28f}}, 40),
                 paint::kRedLacquer)
            .Add(Lathe({{kRadius, 0.28f},
                        {kRadius * 0.85f, kFloor + 0.025f},
                        {kRadius * 0.6f, kFloor},
                        {0, kFloor}},
                       40),
                 {Finish::Lacquer, Color::Hex(0x1b3f58)})
            .Add(rim, paint::kBrass, {.at = {0, 0.29f, 0}})
            .Add(Torus(0.7f, 0.008f), paint::kBrass, {.at = {0, kFloor, 0}})
            .Add(Torus(0.25f, 0.008f), paint::kBrass, {.at = {0, kFloor, 0}});
    }).Place(station, "Arena");

    SceneObject& orbit = station.AddChild("Orbit", {0, kFloor, 0});
    auto& circling = orbit.Add<Spin>(35);
    for (const float side : {-1.0f, 1.0f}) {
        // The shadow belongs to the fighter and not to the top, so it stays flat while the top
        // leans 12 degrees towards the middle.
        SceneObject& fighter =
            Model().Shadow({0, 0.02f, 0}, Vec2(0.34f)).Place(orbit, "Fighter", {.at = {side * 0.5f, 0, 0}});
        OrnamentalTop(side < 0 ? 0 : 1)
            .Place(fighter, "Top", {.turn = {0, 0, side * 12}, .scale = 0.7f})
            .Add<Spin>(600);
    }
    ParticleEmitter& sparks = AddSparkBurst(station.AddChild("Clash", {0, 0.55f, 0}), 1.6f);

    return [&orbit, &circling, &sparks] {
        circling.speed = 260;
        for (SceneObject* fighter : orbit.Children()) {
            // Draws each fighter in from 0.5 to 0.275 and out again, three times in 1.8 s. Scaling
            // the position works because the orbit's origin is the middle. The loop moves every
            // child of the orbit, so nothing else belongs under it.
            Animate::LocalMove(*fighter, fighter->LocalPosition() * 0.55f, 0.3f)
                .SetEase(Ease::InQuad)
                .SetLoops(6, LoopKind::Yoyo);
        }
        // The tops are closest at 0.3, 0.9 and 1.5 s, the ends of the inward legs, and the bursts
        // meet those moments; change the two timings together.
        sparks.CallEvery(0.3f, 0.6f, [&sparks] { sparks.Play(); });
    };
}

Performance FurnishStall(SceneObject& station) {
    constexpr float kCounter = 0.66f;
    WithStandIn(210, kSections, 0.85f, [] {
        Model stall;
        stall.Shadow({0, 0, 0}, {1.05f, 0.7f})
            .Add(Slab(1.24f, kCounter, 0.62f), paint::kRosewood, {.at = {0, kCounter / 2, 0}})
            .Add(Slab(1.38f, 0.06f, 0.78f), paint::kOak, {.at = {0, kCounter, -0.02f}})
            .Add(Slab(0.9f, 0.42f, 0.02f), paint::kBlueCloth, {.at = {0, 0.4f, -0.32f}})
            .Add(Coin(), {.at = {0, 0.42f, -0.345f}, .scale = 0.3f});
        for (const float side : {-1.0f, 1.0f})
            stall.Add(Cylinder(0.035f, 1.05f, 0, 8), paint::kRedLacquer,
                      {.at = {side * 0.62f, kCounter, 0.26f}});
        Model awning;
        for (int stripe = 0; stripe < 7; ++stripe) {
            const Paint cloth = stripe % 2 ? paint::kLinen : paint::kRedCloth;
            // Seven stripes, 0.2 wide and centred from -0.6 to 0.6, make an awning 1.4 across. Red
            // takes the even ones, and so both ends.
            const float x = (stripe - 3) * 0.2f;
            awning.Add(Slab(0.2f, 0.02f, 0.56f), cloth, {.at = {x, 0, 0}})
                .Add(Extrude(Circle(0.1f, 12), 0.02f), cloth,
                     {.at = {x, -0.005f, -0.28f}, .turn = {70, 0, 0}});
        }
        return stall.Add(awning, {.at = {0, 1.68f, 0.14f}, .turn = {-22, 0, 0}});
    }).Place(station, "Stall");

    // The counter's board is 0.06 thick and centred on kCounter, so the surface the wares stand on
    // is 0.03 higher.
    SceneObject& wares = station.AddChild("Wares", {0, kCounter + 0.03f, -0.16f});
    WithStandIn(45, kSections, 0.75f, [] {
        return Vase(paint::kJade);
    }).Place(wares, "Vase", {.at = {-0.44f, 0, 0}, .scale = 0.46f});
    WithStandIn(55, kSections, 0.6f, Coin)
        .Place(wares, "Coin", {.at = {0, 0.2f, 0}, .scale = 0.34f})
        .Add<Spin>(70);
    WithStandIn(50, kSections, 0.75f, [] {
        return OrnamentalTop(2);
    }).Place(wares, "Top", {.at = {0.44f, 0, 0}, .scale = 0.34f});

    return [&wares] {
        // The delays follow the order of placing, 0, 0.15 and 0.3 s, so the hops pass along the
        // counter and the last one ends at 1.5 s.
        for (SceneObject* ware : wares.Children())
            Hop(*ware, 0.22f, 0.15f * static_cast<float>(ware->SiblingIndex()));
    };
}

Performance FurnishCabinet(SceneObject& station) {
    constexpr float kWidth = 1.1f, kHeight = 1.9f, kDepth = 0.5f;
    const auto build = [] {
        Model cabinet;
        cabinet.Shadow({0, 0, 0}, {0.9f, 0.55f})
            .Add(Slab(kWidth, kHeight, 0.03f), {Finish::Glow, Color::Hex(0x8a5226)},
                 {.at = {0, kHeight / 2, kDepth / 2}})
            .Add(Slab(kWidth + 0.16f, 0.08f, kDepth + 0.08f), paint::kRedLacquer, {.at = {0, kHeight, 0}})
            .Add(Slab(kWidth, 0.36f, kDepth), paint::kRosewood, {.at = {0, 0.18f, 0}});
        for (int row = 0; row < 2; ++row) {
            const float y = 0.38f + row * 0.72f;
            cabinet.Add(Slab(kWidth, 0.04f, kDepth), paint::kOak, {.at = {0, y, 0}});
            for (const float side : {-1.0f, 1.0f})
                cabinet.Add(OrnamentalTop(row * 2 + (side > 0)),
                            {.at = {side * 0.25f, y + 0.02f, -0.1f}, .scale = 0.42f});
        }
        for (const float side : {-1.0f, 1.0f}) {
            cabinet.Add(Slab(0.06f, kHeight, kDepth), paint::kRosewood,
                        {.at = {side * kWidth / 2, kHeight / 2, 0}});
        }
        return cabinet;
    };
    // Holds no tops, which are part of the cabinet's model; it is only the place where the glints
    // are added later.
    SceneObject& tops = station.AddChild("Tops");

    std::array<SceneObject*, 2> doors{};
    // A door's origin is its hinge at the cabinet's side, and its parts reach from there towards
    // the middle, hence the -side. Turning the object therefore swings the door.
    for (const float side : {-1.0f, 1.0f}) {
        Model door;
        for (const float x : {0.02f, 0.53f})
            door.Add(Slab(0.035f, 1.46f, 0.03f), paint::kRedLacquer, {.at = {-side * x, 0, 0}});
        for (const float y : {-0.71f, 0.71f})
            door.Add(Slab(0.54f, 0.05f, 0.03f), paint::kRedLacquer, {.at = {-side * 0.275f, y, 0}});
        door.Add(Sphere(0.035f, 8), paint::kBrass, {.at = {-side * 0.5f, 0, -0.03f}});
        doors[side > 0] =
            &door.Place(station, "Door", {.at = {side * kWidth / 2, 1.12f, -kDepth / 2 - 0.02f}});
    }
    WithStandIn(160, kSections, 0.75f, build).Place(station, "Cabinet");

    // Copies the array, a local that ends with this function; the doors it points to live on in
    // the scene. The opposite angles swing both out to the front, past square.
    return [doors, &tops] {
        Animate::LocalRotate(*doors[0], FromEuler({0, 120, 0}), 0.9f).SetEase(Ease::OutBack);
        Animate::LocalRotate(*doors[1], FromEuler({0, -120, 0}), 0.9f).SetEase(Ease::OutBack);
        AddGlints(tops.AddChild("Glints", {0, 1.1f, -0.35f}), {0.45f, 0.6f, 0.1f});
    };
}

Performance FurnishBookStand(SceneObject& station) {
    // Used for the fixed book and for the leaf's pivot alike, so the two stay in line.
    const Pose desk{.at = {0, 0.86f, 0}, .turn = {-28, 0, 0}};
    Model book;
    book.Add(Slab(1.04f, 0.04f, 0.7f), paint::kRosewood, {.at = {0, -0.07f, 0}})
        .Add(Slab(0.97f, 0.025f, 0.64f), paint::kJade, {.at = {0, -0.04f, 0}})
        .Add(Slab(0.9f, 0.03f, 0.58f), kPage.Shaded(0.75f), {.at = {0, -0.02f, 0}})
        .Add(Slab(0.04f, 0.01f, 0.76f), paint::kRedCloth, {.at = {0, 0.012f, -0.07f}})
        .Add(Page(-1))
        .Add(Page(1));
    WithStandIn(170, kSections, 0.75f, [&book, &desk] {
        Model stand = Rug(0.62f);
        return stand.Shadow({0, 0.02f, 0}, Vec2(0.5f))
            .Add(Lathe(Smooth({{0.32f, 0},
                               {0.3f, 0.06f},
                               {0.09f, 0.14f},
                               {0.12f, 0.34f},
                               {0.06f, 0.55f},
                               {0.1f, 0.78f}}),
                       14),
                 paint::kRosewood)
            .Add(book, desk);
    }).Place(station, "BookStand");
    SceneObject& leaf =
        Page(1).Place(Pivot(station, "Spine", desk.at, desk.turn), "Leaf", {.at = {0, 0.014f, 0}});

    // Three turns of 0.6 s take 1.8 s. At 178 degrees the leaf stops just short of lying in the
    // left page.
    return [&leaf] { Animate::Turn(leaf, kForward, 178, 0.6f).SetEase(Ease::InOutSine).SetLoops(3); };
}

Performance FurnishRankBoard(SceneObject& station) {
    Model board;
    board.Shadow({0, 0, 0}, {0.9f, 0.45f})
        .Add(Slab(1.04f, 1.25f, 0.05f), paint::kRedLacquer, {.at = {0, 1.15f, 0.05f}})
        .Add(TiledRoof(3.4f, 1.3f), {.at = {0, 1.8f, 0.08f}, .scale = 0.36f, .stretch = {1, 0.55f, 1}});
    for (const float side : {-1.0f, 1.0f}) {
        board.Add(Cylinder(0.05f, 1.85f, 0, 10), paint::kRosewood, {.at = {side * 0.54f, 0, 0.05f}})
            .Add(Slab(0.16f, 0.12f, 0.42f), paint::kStone, {.at = {side * 0.54f, 0.06f, 0.05f}});
    }
    for (int place = 0; place < 3; ++place) {
        const float y = 1.4f - place * 0.19f;
        // Each bar is 0.12 shorter than the one above, and its centre moves left by half of that,
        // so all three begin at x = -0.21.
        board.Add(Slab(0.62f - place * 0.12f, 0.09f, 0.02f), kPage, {.at = {0.1f - place * 0.06f, y, 0.02f}})
            .Add(Sphere(0.055f, 8), place == 1 ? paint::kSteel : paint::kBrass, {.at = {-0.35f, y, 0.02f}});
    }
    board.Add(Slab(0.5f, 0.42f, 0.3f), paint::kInkLacquer, {.at = {0, 0.21f, -0.2f}}).Place(station, "Board");

    const Model cup = WithStandIn(70, kSections, 0.85f, [] {
        Model cup;
        // The profile climbs the outside to the lip at 0.44 and comes back down inside to 0.26,
        // which makes the cup hollow.
        cup.Add(Lathe({{0.13f, 0},
                       {0.12f, 0.03f},
                       {0.03f, 0.07f},
                       {0.03f, 0.17f},
                       {0.13f, 0.25f},
                       {0.17f, 0.44f},
                       {0.15f, 0.44f},
                       {0, 0.26f}},
                      16),
                paint::kBrass);
        for (const float side : {-1.0f, 1.0f})
            cup.Add(Torus(0.07f, 0.016f, 12), paint::kBrass,
                    {.at = {side * 0.19f, 0.33f, 0}, .turn = {90, 0, 0}});
        return cup;
    });
    SceneObject& trophy = cup.Place(station, "Trophy", {.at = {0, 0.42f, -0.22f}});

    return [&trophy] {
        // The rise and the growth end at 0.8 s, while the two full turns go on to 1.8 s and leave
        // the cup facing as before.
        Animate::LocalMove(trophy, {0, 0.8f, -0.5f}, 0.8f).SetEase(Ease::OutBack);
        Animate::Scale(trophy, 1.5f, 0.8f);
        Animate::Turn(trophy, kUp, 720, 1.8f);
        AddGlints(trophy, Vec3(0.35f));
    };
}

}  // namespace spinwright

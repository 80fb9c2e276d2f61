/*
 * Builds the furniture and ornaments from turned, extruded and boxed shapes, each painted and
 * added to a Model. Many outlines are drawn at unit size and fitted by the pose, so one outline
 * serves every size asked for. Parts overlap slightly where they meet, which hides the joints. The
 * fronts look along -z.
 */
#include "art/models/props.h"

#include <array>

#include "engine/core/random.h"

namespace spinwright::art {
namespace {

Mesh Turned(const Outline& points, int segments = 16, int steps = 2) {
    return Lathe(Smooth(points, steps), segments);
}

// The origin is where the handle meets the ferrule: the handle rises 0.3 above it and the blade
// hangs `length` below. The cutting edge is skewed, with one corner 0.04 higher than the other.
Model Chisel(float length) {
    const Mesh handle =
        Turned({{0.026f, 0}, {0.042f, 0.07f}, {0.028f, 0.18f}, {0.035f, 0.28f}, {0, 0.3f}}, 9, 1);
    Model chisel;
    return chisel.Add(handle, paint::kOak)
        .Add(Cylinder(0.03f, 0.05f, 0, 9), paint::kBrass, {.at = {0, -0.05f, 0}})
        .Add(Extrude({{-0.016f, 0}, {-0.03f, -length}, {0.03f, 0.04f - length}, {0.016f, 0}}, 0.016f, 0.007f),
             paint::kSteel, {.turn = {0, 20, 0}});
}

// Stacks equal joints until they reach the height. The last joint is not cut, so a height of 1
// gives three joints and a stalk 1.14 high. The random source belongs to the caller and moves on
// with each leaf, so stalks built in turn from one source differ.
Model BambooStalk(float height, RandomSource& random) {
    constexpr float kJoint = 0.38f;
    // Both ends flare to the same 0.036, so stacked pieces meet in a thickened ring.
    const Mesh piece = Lathe({{0.036f, 0}, {0.026f, 0.04f}, {0.026f, kJoint - 0.03f}, {0.036f, kJoint}}, 9);
    const Mesh leaf = Plate({{0, 0}, {0.12f, -0.036f}, {0.42f, 0}, {0.12f, 0.036f}});
    Model stalk;
    for (float y = 0; y < height; y += kJoint) {
        stalk.Add(Graded(piece, 0, kGrey, 0.04f, kWhite), {Finish::Cloth, Color::Hex(0x86ad58)},
                  {.at = {0, y, 0}});
        // The lowest joints stay bare. At a height of 2.1 the limit is 0.63, so those at 0 and
        // 0.38 have no leaves and the one at 0.76 is the first with some.
        if (y < height * 0.3f) continue;
        const float bearing = random.Range(0, 2) * 180.0f;
        for (const float fan : {-42.0f, -8.0f, 28.0f, 200.0f}) {
            stalk.Add(leaf, paint::kLeaf.Shaded(random.Range(0.7f, 1.15f)),
                      {.at = {0, y + kJoint, -0.03f},
                       .turn = {random.Range(10.0f, 45.0f), random.Range(-35.0f, 35.0f),
                                bearing + fan + random.Range(-12.0f, 12.0f)},
                       .scale = random.Range(0.8f, 1.2f)});
        }
    }
    return stalk;
}

}  // namespace

Model Bench(Vec3 size) {
    // The leg is 1 high and is stretched to the bench's height less 0.1. The underside of the top
    // is at the height less 0.11, so the leg ends 0.01 inside the wood.
    const Mesh leg = Turned({{0.05f, 0},
                             {0.07f, 0.08f},
                             {0.04f, 0.16f},
                             {0.075f, 0.55f},
                             {0.045f, 0.7f},
                             {0.075f, 0.78f},
                             {0.07f, 1}},
                            10);
    // How far the legs stand from the centre, 0.14 in from each edge: 0.86 and 0.31 for the
    // default size. Both sides must be well over 0.28, or the legs cross over.
    const Vec2 reach = Vec2(size.x, size.z) / 2.0f - 0.14f;
    Model bench;
    bench.Add(RoundedBox({size.x, 0.11f, size.z}, 0.03f), paint::kOak, {.at = {0, size.y - 0.055f, 0}})
        .Add(RoundedBox({reach.x * 2, 0.17f, reach.y * 2}), paint::kRosewood, {.at = {0, size.y - 0.19f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        bench.Add(Sphere(0.03f, 8), paint::kBrass,
                  {.at = {side * reach.x / 2, size.y - 0.19f, -reach.y - 0.015f}});
        for (const float z : {-reach.y, reach.y}) {
            bench.Add(leg, paint::kRosewood,
                      {.at = {side * reach.x, 0, z}, .stretch = {1, size.y - 0.1f, 1}});
        }
    }
    return bench.Shadow({0, 0, 0}, Vec2(size.x, size.z) * 0.7f + 0.2f, 0.7f);
}

Model Shelf(float width, float depth) {
    // Drawn for a shelf of depth 1 and scaled by the real depth, which also scales its thickness.
    // At 0.45 deep it reaches 0.36 out from the wall and 0.36 down it.
    const Mesh bracket = Extrude(Smooth({{0, 0},
                                         {0, 0},
                                         {0, -0.8f},
                                         {0, -0.8f},
                                         {0.25f, -0.35f},
                                         {0.8f, -0.1f},
                                         {0.8f, -0.1f},
                                         {0.8f, 0}},
                                        2),
                                 0.14f);
    Model shelf;
    shelf.Add(RoundedBox({width, 0.07f, depth}), paint::kOak.Shaded(0.85f), {.at = {0, -0.035f, -depth / 2}});
    for (const float side : {-0.38f, 0.38f}) {
        shelf.Add(bracket, paint::kRosewood,
                  {.at = {side * width, -0.07f, 0}, .turn = {0, 90, 0}, .scale = depth});
    }
    return shelf;
}

Model ToolRack(int chisels) {
    constexpr float kPitch = 0.18f;
    Model rack;
    rack.Add(RoundedBox({kPitch * (chisels + 0.6f), 0.1f, 0.07f}), paint::kRosewood,
             {.at = {0, 0.02f, -0.035f}});
    for (int i = 0; i < chisels; ++i) {
        // The lengths run 0.34, 0.46, 0.40 and then repeat, so neighbours always differ. The row
        // is centred: five chisels stand at -0.36, -0.18, 0, 0.18 and 0.36.
        rack.Add(Chisel(0.34f + 0.06f * (i * 2 % 3)),
                 {.at = {(i - (chisels - 1) / 2.0f) * kPitch, 0, -0.11f}});
    }
    return rack;
}

Model Pedestal(float radius, float height) {
    // The body and top are drawn with radius 1 and height 1 and stretched to size. The brass rings
    // are built at their real size instead, since this stretch would squash their round section.
    const Pose fitted{.stretch = {radius, height, radius}};
    const Mesh body = Turned({{1.08f, 0},
                              {1.08f, 0.12f},
                              {1.08f, 0.12f},
                              {0.84f, 0.22f},
                              {0.68f, 0.48f},
                              {0.8f, 0.72f},
                              {1, 0.84f},
                              {1, 0.84f},
                              {1, 1}},
                             36, 3);
    Mesh top = Lathe({{1, 1}, {0, 1}}, 36);
    // Replaces the lathe's coordinates with a flat view from above, as the inlay finish needs. It
    // works on the unit disc, before the pose is applied, so x from -1 to 1 gives u from 0 to 1
    // whatever the radius.
    top.uvs.clear();
    for (const Vec3& at : top.positions) top.uvs.push_back(Vec2(at.x, at.z) * 0.5f + 0.5f);
    Model pedestal;
    return pedestal.Add(body, paint::kRedLacquer.Shaded(0.72f), fitted)
        .Add(top, {Finish::Inlay, paint::kInkLacquer.color}, fitted)
        .Add(Torus(radius, radius * 0.08f, 36), paint::kBrass, {.at = {0, height - radius * 0.01f, 0}})
        .Add(Torus(radius * 1.08f, radius * 0.06f, 36), paint::kBrass, {.at = {0, height * 0.12f, 0}})
        .Shadow({0, 0, 0}, Vec2(radius * 1.9f), 0.9f);
}

Model Coin() {
    Model quarter;
    // A quarter of the plate. Its inner side is one side of the square hole and its other sides
    // follow the diagonals out to the arc, so four copies turned by 90 degrees close the ring and
    // leave a hole 0.24 wide.
    Outline field{{0.12f, 0.12f}, {0.12f, -0.12f}};
    for (int degrees = -45; degrees <= 45; degrees += 15)
        field.emplace_back(AngleAxis(degrees, kForward) * kRight * 0.46f);
    quarter.Add(Extrude(field, 0.05f), paint::kBrass.Shaded(0.9f))
        .Add(RoundedBox({0.04f, 0.3f, 0.09f}), paint::kBrass, {.at = {0.13f, 0, 0}})
        .Add(Extrude(Circle(0.065f, 4), 0.09f, 0.02f), paint::kBrass, {.at = {0.29f, 0, 0}});
    Model coin;
    for (const int degrees : {0, 90, 180, 270}) coin.Add(quarter, {.turn = {0, 0, degrees}});
    return coin.Add(Torus(0.455f, 0.09f, 24), paint::kBrass, {.turn = {90, 0, 0}});
}

Model OrnamentalTop(int style) {
    const std::array bands{paint::kRedLacquer, paint::kJade, paint::kPorcelain, paint::kInkLacquer};
    const std::array caps{paint::kBrass, paint::kOak, paint::kRedLacquer};
    // Unsigned, so that a negative style still gives a valid index. Style 5 has the wide belly,
    // band 1 (jade) and cap 2 (red lacquer); the looks repeat after 12 styles.
    const unsigned pick = static_cast<unsigned>(style);
    const float belly = pick % 2 ? 0.27f : 0.17f;
    Model top;
    // The three turned parts share their end points, 0.37 at heights 0.42 and 0.6, so they join
    // without a gap. Change both sides of a joint together.
    top.Add(Turned({{0, 0}, {0.07f, 0.1f}, {belly, 0.27f}, {0.37f, 0.42f}}), paint::kOak)
        .Add(Turned({{0.37f, 0.42f}, {0.45f, 0.51f}, {0.37f, 0.6f}}), bands[pick % bands.size()])
        .Add(Turned(
                 {{0.37f, 0.6f}, {belly, 0.7f}, {0.055f, 0.82f}, {0.05f, 0.97f}, {0.08f, 1.04f}, {0, 1.1f}}),
             caps[pick % caps.size()]);
    return top;
}

Model Vase(Paint glaze) {
    Model vase;
    return vase
        .Add(Turned({{0.13f, 0},
                     {0.2f, 0.18f},
                     {0.26f, 0.42f},
                     {0.1f, 0.62f},
                     {0.13f, 0.8f},
                     {0.13f, 0.8f},
                     {0, 0.7f}},
                    16, 3),
             glaze)
        .Add(Lathe({{0.248f, 0.32f}, {0.266f, 0.38f}, {0.266f, 0.43f}}, 16), paint::kInkLacquer.Shaded(1.8f))
        .Shadow({0, 0, 0}, {0.32f, 0.28f});
}

Model PottedBamboo(float height) {
    Model plant;
    plant
        .Add(Turned(
                 {{0.22f, 0}, {0.36f, 0.25f}, {0.33f, 0.48f}, {0.38f, 0.55f}, {0.38f, 0.55f}, {0.3f, 0.55f}}),
             paint::kJade.Shaded(0.62f))
        .Add(Lathe({{0.3f, 0.55f}, {0, 0.52f}}, 16), paint::kStone.Shaded(0.3f))
        .Shadow({0, 0, 0}, {0.7f, 0.7f}, 0.8f);
    // A fixed seed gives the same plant on each call, and sharing the source among the stalks
    // makes them differ from each other.
    RandomSource random(4);
    for (const Vec2 lean_and_share : {Vec2(-7, 0.7f), Vec2(1, 1), Vec2(8, 0.82f)}) {
        const float lean = lean_and_share.x;
        // The stalks start at 0.5, just under the soil, which lies between 0.52 and 0.55. That 0.5
        // is taken off the height first, so a plant of 2.6 has stalks of about 1.47, 2.1 and 1.72.
        // Each foot is set towards the side its stalk leans to, which keeps the stalks from
        // crossing.
        plant.Add(BambooStalk((height - 0.5f) * lean_and_share.y, random),
                  {.at = {-lean * 0.014f, 0.5f, lean * 0.008f}, .turn = {0, 0, lean}});
    }
    return plant;
}

Model LogPile() {
    Model log;
    log.Add(Lathe({{0.16f, -0.4f}, {0.16f, 0.4f}}, 12), paint::kBeam.Shaded(0.9f));
    // Four flat rings, each 0.04 wide, fill the end of the log out to the bark at 0.16. Only the
    // end at y = -0.4 has them, and the quarter turn below brings that end to the front.
    for (int ring = 0; ring < 4; ++ring) {
        const Paint wood{Finish::Timber, Color::Hex(ring % 2 ? 0xe0b078 : 0xc48f58)};
        log.Add(Lathe({{ring * 0.04f, -0.4f}, {(ring + 1) * 0.04f, -0.4f}}, 12), wood);
    }
    Model pile;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3 - row; ++i) {
            // Rows of three, two and one. Logs in a row are one diameter, 0.32, apart, and each
            // row moves half a log sideways to rest in the hollows below, hence a rise of 0.275
            // and not 0.32. The first log of the second row is at x = -0.16, y = 0.435. Every
            // other log stands 0.07 back.
            pile.Add(log, {.at = {(i + row / 2.0f - 1) * 0.32f, 0.16f + row * 0.275f, (i + row) % 2 * 0.07f},
                           .turn = {90, 0, 0}});
        }
    }
    return pile.Shadow({0, 0, 0}, {0.9f, 0.85f}, 0.8f);
}

}  // namespace spinwright::art

/*
 * Builds the shell of a room and its hangings: floor, wall, windows, banner, rug and roof. Widths
 * are divided into a whole number of boards, bays or bars, whose size gives way so that they fill
 * the space exactly. Flat pieces are layered by small steps in z, nearer the viewer being more
 * negative, and those steps decide what covers what. Random variation comes from fixed seeds, so
 * the same arguments give the same model.
 */
#include "art/models/room.h"

#include "engine/core/random.h"

namespace spinwright::art {
namespace {

// Both the height of the lower panels and the place of the rail that covers their top edge. A wall
// has to be higher than this, as the upper boards fill what is left.
constexpr float kWainscotHeight = 1.15f;

// A board in the xy plane with its grain along y, in pieces short enough to catch a lamp's light.
Mesh Board(Vec2 size) {
    // Rounded up, so no piece is longer than 1.2: a board of 3 gets three pieces of 1. The length
    // must be above zero, because the loop divides by the number of pieces.
    const int pieces = static_cast<int>(std::ceil(size.y / 1.2f));
    Mesh board;
    for (int piece = 0; piece <= pieces; ++piece) {
        for (const float across : {0.0f, 1.0f}) {
            const Vec2 at = (Vec2(across, 1.0f * piece / pieces) - 0.5f) * size;
            board.positions.emplace_back(at, 0);
            board.normals.push_back(-kForward);
            // Taken from the real size and not from 0 to 1, so the grain has the same scale on
            // short and long boards.
            board.uvs.emplace_back(at.y * 0.25f, at.x * 0.55f);
            // The alpha runs from 0 at one long edge to 1 at the other, which tells the Boards
            // finish where the joints are.
            board.colors.push_back(kWhite.WithAlpha(across));
        }
        if (piece > 0) board.AddQuad(2 * piece - 2, 2 * piece, 2 * piece + 1, 2 * piece - 1);
    }
    return board;
}

// Keeps the colour of a timber paint but moves it to the finish that reads the joints from Board's
// vertex alpha. Use it only with meshes from Board.
constexpr Paint Jointed(Paint timber) {
    return {Finish::Boards, timber.color};
}

constexpr Paint Lit(std::uint32_t rgb) {
    return {Finish::Glow, Color::Hex(rgb)};
}

// The part of the unit disc that lies under a wavy ridge.
Mesh Hills(float height, float phase) {
    constexpr int kSteps = 28;
    // Walks the lower half of the unit circle from x = -1 through (0, -1), at step 14, to x = 1.
    // Each step adds one vertex on this rim and one on the ridge straight above it.
    const auto rim = [](int i) { return Vec2(-std::cos(kPi * i / kSteps), -std::sin(kPi * i / kSteps)); };
    Mesh hills;
    for (int i = 0; i <= kSteps; ++i) {
        const Vec2 foot = rim(i);
        const float ridge =
            height + 0.13f * std::sin(foot.x * 4 + phase) + 0.05f * std::sin(foot.x * 9 + phase * 2);
        hills.positions.emplace_back(foot, 0);
        hills.positions.emplace_back(foot.x, std::clamp(ridge, foot.y, -foot.y), 0);
        if (i > 0) hills.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    return hills;
}

Model DistantPagoda() {
    const Mesh roof = Plate({{-0.15f, 0.085f},
                             {-0.1f, 0.06f},
                             {0.1f, 0.06f},
                             {0.15f, 0.085f},
                             {0.07f, 0.095f},
                             {0, 0.16f},
                             {-0.07f, 0.095f}});
    const Mesh storey = Plate({{-0.065f, -0.05f}, {0.065f, -0.05f}, {0.065f, 0.07f}, {-0.065f, 0.07f}});
    Model pagoda;
    float height = 0;
    for (const float scale : {1.15f, 1.0f, 0.85f, 0.7f}) {
        // Each storey starts where the last one ended, and the rise shrinks with its scale: the
        // four stand at 0, 0.132, 0.247 and 0.345.
        const Pose pose{.at = {0, height, 0}, .scale = scale};
        pagoda.Add(roof, Lit(0x0d2233), pose).Add(storey, Lit(0x0d2233), pose);
        // The lit window is the storey's own shape at 0.28 of its size, 0.004 in front of the wall
        // so that the two do not share a plane.
        pagoda.Add(storey, Lit(0xffc266),
                   {.at = {0, height + 0.028f * scale, -0.004f}, .scale = scale * 0.28f});
        height += 0.115f * scale;
    }
    return pagoda;
}

}  // namespace

Model PlankFloor(Vec2 size, float board_width) {
    RandomSource random(3);
    // The number of rows is rounded and the width then adjusted to fit: a floor 5 wide with boards
    // of 0.3 gets 17 rows of about 0.294. A floor narrower than half a board still gets one row.
    const int rows = std::max(1, RoundToInt(size.x / board_width));
    const float width = size.x / rows;
    Model floor;
    for (int row = 0; row < rows; ++row) {
        for (float start = 0; start < size.y;) {
            // The last plank of a row is cut off at the floor's edge, which also ends the loop,
            // since `start` then equals the floor's length.
            const float end = std::min(size.y, start + random.Range(4.0f, 12.0f) * board_width);
            // The quarter turn about x lays the board down, with its length along z and its front
            // facing up.
            floor.Add(Board({width, end - start}), Jointed(paint::kPlanks).Shaded(random.Range(0.84f, 1.08f)),
                      {.at = {(row + 0.5f) * width - size.x / 2, 0, (start + end - size.y) / 2},
                       .turn = {90, 0, 0}});
            start = end;
        }
    }
    return floor;
}

Model PanelledWall(float width, float height) {
    RandomSource random(5);
    Model wall;
    // The same fitting as for the floor: a wall 5 wide has 8 boards of 0.625. The upper and lower
    // boards share this step, so their joints line up.
    const int boards = std::max(1, RoundToInt(width / 0.6f));
    const float step = width / boards, upper = height - kWainscotHeight;
    // Board is centred on its origin, so the shading runs between minus and plus half the height.
    // The upper boards darken towards the ceiling and the lower ones towards the floor.
    const Mesh board = Graded(Board({step, upper}), -upper / 2, kWhite, upper / 2, Color::Hex(0x777788));
    const Mesh panel = Graded(Board({step, kWainscotHeight}), -0.6f, Color::Hex(0x808080), 0.6f, kWhite);
    for (int i = 0; i < boards; ++i) {
        const float x = (i + 0.5f) * step - width / 2;
        wall.Add(board, Jointed(paint::kPanel).Shaded(random.Range(0.9f, 1.05f)),
                 {.at = {x, kWainscotHeight + upper / 2, 0}});
        wall.Add(panel, Jointed(paint::kBeam).Shaded(random.Range(0.85f, 1.0f)),
                 {.at = {x, kWainscotHeight / 2, 0}});
    }
    // The lower rail is 0.14 high and centred at 0.07, so it rests on the floor. The upper one
    // covers the seam between the panels and the boards.
    for (const float y : {0.07f, kWainscotHeight}) {
        wall.Add(RoundedBox({width, 0.14f, 0.12f}), paint::kBeam.Shaded(1.15f), {.at = {0, y, -0.04f}});
    }
    const int bays = std::max(1, RoundToInt(width / 5.4f));
    const Mesh post = Graded(Cylinder(0.17f, height, 0, 12), 3, kWhite, height, Color::Hex(0x555566));
    // One more post than there are bays, so both ends of the wall have one: a wall 12 wide has two
    // bays and posts at -6, 0 and 6.
    for (int i = 0; i <= bays; ++i) {
        const Vec3 foot(width * i / bays - width / 2, 0, -0.12f);
        wall.Add(post, paint::kRedLacquer.Shaded(0.68f), {.at = foot});
        wall.Add(Cylinder(0.25f, 0.24f, 0.06f, 12), paint::kStone, {.at = foot});
    }
    return wall.Shadow({0, 0, 0}, {width * 0.7f, 1.1f}, 0.5f);
}

Model MoonWindow() {
    const Mesh disc = Plate(Circle(1, 40));
    Model window;
    // The paint is white so that the graded vertex colours come through unchanged. This sky is the
    // rearmost layer; stars, moon, craters, far hills, pagoda, nearer hills and frame follow, each
    // at a lower z. Keep that order when adding a layer, or it will show through or vanish.
    window.Add(Graded(disc, -0.4f, Color::Hex(0x4f9ab5), 1, Color::Hex(0x16365c)), Lit(0xffffff),
               {.at = {0, 0, -0.01f}});
    RandomSource random(9);
    const Mesh star = Plate(Circle(1, 5));
    for (int i = 0; i < 22; ++i) {
        // Half a turn from the right over the top to the left keeps the stars in the upper half of
        // the window, and a distance of at most 0.92 keeps them inside the disc. Those that land
        // behind the moon are covered by it.
        const Vec3 at = AngleAxis(random.Range(0.0f, 180.0f), kForward) * kRight * random.Range(0.2f, 0.92f);
        window.Add(star, Lit(0xd8ecff),
                   {.at = at - kForward * 0.015f, .scale = random.Range(0.007f, 0.014f)});
    }
    const Vec3 moon(0.3f, 0.34f, -0.02f);
    window.Add(disc, Lit(0xf6e2a8), {.at = moon, .scale = 0.27f});
    for (const Vec3 crater :
         {Vec3(-0.08f, 0.08f, 0.06f), Vec3(0.1f, -0.03f, 0.04f), Vec3(-0.03f, -0.13f, 0.03f)}) {
        // A crater's z is its radius and not a depth: x and y place it relative to the moon's
        // centre.
        window.Add(disc, Lit(0xe6cd8e), {.at = moon + Vec3(crater.x, crater.y, -0.004f), .scale = crater.z});
    }
    // A torus is built lying flat, so the two rings of the frame need a quarter turn about x to
    // stand in the plane of the window.
    const Vec3 upright(90, 0, 0);
    return window.Halo(moon - kForward * 0.3f, 0.75f, Color::Hex(0x9cc4e0, 0.16f))
        .Add(Hills(-0.1f, 2.2f), Lit(0x2b6485), {.at = {0, 0, -0.03f}})
        .Add(DistantPagoda(), {.at = {-0.42f, -0.24f, -0.035f}})
        .Add(Hills(-0.36f, 3.4f), Lit(0x173e58), {.at = {0, 0, -0.045f}})
        .Add(Hills(-0.62f, 0.2f), Lit(0x0d2638), {.at = {0, 0, -0.05f}})
        .Add(Torus(1.06f, 0.17f, 48), paint::kRosewood, {.at = {0, 0, -0.06f}, .turn = upright})
        .Add(Torus(0.975f, 0.035f, 48), paint::kBrass, {.at = {0, 0, -0.1f}, .turn = upright});
}

Model LatticeWindow(Vec2 size) {
    const Vec2 half = size / 2.0f;
    const Mesh pane = Plate({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    Model window;
    window.Add(Graded(pane, -half.y, Color::Hex(0xffc878), half.y, Color::Hex(0xb8662e)), Lit(0xffffff),
               {.at = {0, 0, -0.01f}});
    for (const int axis : {0, 1}) {
        // At least two gaps, so that there is a bar inside the frame however small the window is.
        // A side of 1.3 gives five gaps of 0.26.
        const int gaps = std::max(2, RoundToInt(size[axis] / 0.26f));
        for (int i = 0; i <= gaps; ++i) {
            // Starts as a slab a little larger than the whole window, then is narrowed along the
            // one axis that its bars are spaced on. With axis 0 the bars are upright, and with
            // axis 1 they lie level. The first and last of each axis are the thick bars of the
            // frame.
            Vec3 bar(size + 0.1f, 0.07f), at(0, 0, -0.04f);
            bar[axis] = i % gaps == 0 ? 0.12f : 0.035f;
            at[axis] = size[axis] * i / gaps - half[axis];
            // Only the frame is thick enough for its sides to show.
            const Vec2 reach = Vec2(bar) / 2.0f;
            const Mesh lath = Plate({-reach, {reach.x, -reach.y}, reach, {-reach.x, reach.y}});
            window.Add(i % gaps == 0 ? RoundedBox(bar, 0.008f) : lath, paint::kBeam, {.at = at});
        }
    }
    return window;
}

Model Banner(float length, Paint cloth) {
    // A swallowtail, whose middle point ends higher than its corners. The margin draws the edges
    // in, so the cloth laid over the gold leaves a border: at length 2 the gold has corners at -2
    // and its notch at -1.76, the cloth -1.94 and -1.73.
    const auto flag = [length](float half, float margin) {
        return Plate({{-half, -margin},
                      {-half, margin * 2 - length},
                      {0, 0.24f + margin - length},
                      {half, margin * 2 - length},
                      {half, -margin}});
    };
    const Mesh top = Plate(Smooth({{0, -0.2f},
                                   {0, -0.2f},
                                   {0.06f, -0.09f},
                                   {0.17f, 0.01f},
                                   {0.03f, 0.09f},
                                   {0.025f, 0.2f},
                                   {-0.025f, 0.2f},
                                   {-0.03f, 0.09f},
                                   {-0.17f, 0.01f},
                                   {-0.06f, -0.09f},
                                   {0, -0.2f}}));
    const Mesh lozenge = Plate(Circle(0.05f, 4));
    const Paint gold{Finish::Cloth, Color::Hex(0xf2c35e)};
    Model banner;
    banner.Add(flag(0.3f, 0), gold, {.at = {0, 0, -0.05f}})
        .Add(flag(0.27f, 0.03f), cloth, {.at = {0, 0, -0.055f}})
        .Add(top, gold, {.at = {0, -0.42f, -0.06f}})
        .Add(Cylinder(0.028f, 0.76f, 0.01f, 10), paint::kBrass,
             {.at = {0.38f, 0, -0.06f}, .turn = {0, 0, 90}});
    // The column starts below the emblem, which ends at 0.62, and stops short of the notch. A
    // length of 2 gives five lozenges, from 0.8 to 1.56, and a length of 1.2 or less gives none.
    for (float y = 0.8f; y < length - 0.4f; y += 0.19f) banner.Add(lozenge, gold, {.at = {0, -y, -0.06f}});
    return banner;
}

Model Rug(float radius) {
    const Paint gold{Finish::Cloth, Color::Hex(0xb98d44)};
    Model rug;
    float outer = 1;
    for (const auto& [inner, cloth] :
         {std::pair(0.96f, paint::kRedCloth.Shaded(0.6f)), std::pair(0.945f, gold),
          std::pair(0.82f, paint::kBlueCloth.Shaded(0.75f)), std::pair(0.81f, gold),
          std::pair(0.0f, paint::kBlueCloth)}) {
        // Each band starts where the one outside it ended, so the bands never overlap and all can
        // lie at one height. At 0.002 the rug is under the 0.006 at which Model::Shadow lays its
        // shade, so unscaled furniture on the same level casts its shadow over it.
        rug.Add(Lathe({{outer * radius, 0.002f}, {inner * radius, 0.002f}}, 56), cloth);
        outer = inner;
    }
    const Mesh lozenge = Plate(Circle(radius * 0.032f, 4));
    for (int degrees = 0; degrees < 360; degrees += 10) {
        // The ring of 36 lozenges runs along the middle of the blue band between 0.82 and 0.945 of
        // the radius, raised by another 0.002 to stay clear of the cloth.
        const Vec3 at = AngleAxis(degrees, kUp) * kForward * (radius * 0.883f);
        rug.Add(lozenge, gold, {.at = at + kUp * 0.004f, .turn = {90, degrees, 0}});
    }
    return rug;
}

Model TiledRoof(float width, float depth) {
    // The section is drawn across the depth and extruded along the width, and the quarter turn
    // about y then lays the width along x. The eaves at both ends curl up to 0.25 and the ridge is
    // at 1.6.
    const float d = depth / 2;
    const Outline section{{-d, 0.25f},       {-d * 0.8f, 0}, {d * 0.8f, 0},     {d, 0.25f},
                          {d * 0.5f, 0.62f}, {0, 1.6f},      {-d * 0.5f, 0.62f}};
    Model roof;
    roof.Add(Extrude(section, width), {Finish::Stone, Color::Hex(0x34505f)}, {.turn = {0, 90, 0}})
        .Add(RoundedBox({width + 0.4f, 0.22f, 0.25f}), paint::kBeam, {.at = {0, 1.62f, 0}});
    // One row of tiles, following the section from the eave to the ridge slightly above its
    // surface. It covers the slope on the -z side only.
    const Mesh tile = Tube({{0, 0.3f, -d}, {0, 0.67f, -d * 0.5f}, {0, 1.62f, 0}}, 0.07f, 4);
    // Rows stand 0.5 apart, starting 0.25 in from the edge: a roof 4 wide has eight, from -1.75 to
    // 1.75.
    for (float x = 0.25f - width / 2; x < width / 2; x += 0.5f)
        roof.Add(tile, {Finish::Stone, Color::Hex(0x4a6b7c)}, {.at = {x, 0, 0}});
    return roof;
}

}  // namespace spinwright::art

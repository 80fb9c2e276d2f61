/*
 * Builds ribbed paper lanterns and the cords that carry them. One private builder shapes the
 * lantern, and the public functions vary its ribs, size and hanging. The cord lengths and drops
 * are worked out from the height of the lantern's cap, so they must change together with it.
 */
#include "art/models/lanterns.h"

#include "art/models/motion.h"

namespace spinwright::art {
namespace {

constexpr Paint kCord{Finish::Cord, Color::Hex(0x4a3420)};
constexpr Paint kGilt{Finish::Paper, Color::Hex(0xc8923a)};

// Every third meridian is a rib, which shows dark against the flame.
Mesh PaperGlobe(int ribs) {
    const Outline profile =
        Smooth({{0.13f, -0.33f}, {0.29f, -0.2f}, {0.35f, 0}, {0.29f, 0.2f}, {0.13f, 0.33f}}, 2);
    Mesh globe = Lathe(profile, ribs * 3);
    for (std::size_t i = 0; i < globe.positions.size(); ++i) {
        // Relies on the lathe laying out its vertices one meridian after another: with a profile
        // of 9 points, vertices 27 to 35 are meridian 3, which is a rib.
        const bool on_rib = i / profile.size() % 3 == 0;
        globe.colors.push_back(on_rib ? Color{0.74f, 0.62f, 0.6f} : kWhite);
    }
    return globe;
}

// All of it is in one finish, so that a lantern that moves costs two draw calls.
Model RibbedLantern(Paint paper, int ribs) {
    const Mesh cap = Lathe({{0, 0}, {0.15f, 0}, {0.15f, 0.06f}, {0, 0.08f}}, ribs);
    const Mesh tassel = Lathe({{0.05f, -0.78f}, {0.035f, -0.54f}, {0.006f, -0.49f}, {0.006f, -0.38f}}, 6);
    Model lantern;
    lantern.Add(PaperGlobe(ribs), paper)
        .Add(cap, kGilt, {.at = {0, 0.31f, 0}})
        .Add(cap, kGilt, {.at = {0, -0.31f, 0}, .turn = {180, 0, 0}})
        .Add(tassel, paint::kRedPaper.Shaded(0.7f))
        .Halo({0, 0, 0}, 1.15f, Color::Hex(0xff8434, 0.75f));
    return lantern;
}

}  // namespace

Model Lantern(Paint paper) {
    return RibbedLantern(paper, 16);
}

Model LanternString(Vec3 from, Vec3 to, int lanterns, float sag, float scale) {
    // The dip is a parabola: nothing at either end and exactly `sag` halfway, where 4 * 0.5 * 0.5
    // is 1.
    const auto along = [&](float t) { return Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)); };
    constexpr int kPieces = 14;
    std::vector<Vec3> cord;
    for (int i = 0; i <= kPieces; ++i) cord.push_back(along(1.0f * i / kPieces));
    const Model red = RibbedLantern(paint::kRedPaper, 5), amber = RibbedLantern(paint::kAmberPaper, 5);
    Model string;
    string.Add(Cord(cord, 0.03f * scale), kCord);
    for (int i = 0; i < lanterns; ++i) {
        // Each lantern hangs at the middle of an equal share of the cord, so four sit at 0.125,
        // 0.375, 0.625 and 0.875. The drop of 0.39 is the top of the cap, 0.31 + 0.08, which
        // therefore touches the cord.
        string.Add(i % 2 ? amber : red,
                   {.at = along((i + 0.5f) / lanterns) - kUp * (0.39f * scale), .scale = scale});
    }
    return string;
}

SceneObject& HangLantern(SceneObject& parent, Vec3 center, float cord, float scale) {
    // The origin is the top of the cord, because Sway turns the object about its origin. The cord
    // stops 0.35 above the lantern's centre, inside the cap, which runs from 0.31 to 0.39.
    Model hanging;
    hanging.Add(Lantern(), {.at = {0, -cord, 0}, .scale = scale})
        .Add(Cord({{0, 0, 0}, {0, 0.35f * scale - cord, 0}}, 0.012f * scale), kCord);
    SceneObject& lantern = hanging.Place(parent, "Lantern", {.at = center + kUp * cord});
    lantern.Add<Sway>(0.9f);
    return lantern;
}

}  // namespace spinwright::art

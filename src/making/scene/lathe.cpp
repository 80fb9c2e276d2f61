/*
 * Models an upright lathe from turned, tubular and boxed shapes and sets it before a dim wall.
 * BuildLathe hangs everything under the bench: the fixed frame, which carries the moving parts,
 * then the table and the backdrop. The chuck stands still until the Animator gets "Start". The
 * shapes share one coordinate system, with the block's axis at x = z = 0 and the camera at
 * kBenchEye.
 */
#include "making/scene/lathe.h"

#include "art/materials/effects.h"
#include "art/materials/lights.h"
#include "art/models/lanterns.h"
#include "art/models/motion.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "art/models/shapes.h"
#include "art/theme.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"

namespace spinwright {
namespace {

using art::Cylinder;
using art::Model;
using art::RoundedBox;
namespace paint = art::paint;

constexpr float kTableTop = -0.27f;
constexpr float kArmHeight = 0.82f;
constexpr float kWall = 3;

// The foot, and the bow that carries the tailstock from behind the block.
Model Frame() {
    const art::Outline foot = art::Smooth({{0.46f, 0},
                                           {0.46f, 0.025f},
                                           {0.46f, 0.025f},
                                           {0.4f, 0.04f},
                                           {0.36f, 0.075f},
                                           {0.36f, 0.075f},
                                           {0, 0.075f}});
    std::vector<Vec3> bow;
    for (const Vec2 point : art::Smooth(
             {{0.6f, kTableTop}, {0.6f, 0.3f}, {0.58f, 0.62f}, {0.4f, kArmHeight}, {0, kArmHeight}}, 8)) {
        // The bow goes back as it goes out: x = 0.6 lies at z = 0.66, behind the block, and the
        // end at x = 0 is right over the axis.
        bow.emplace_back(point, point.x * 1.1f);
    }
    Model frame;
    return frame.Add(art::Lathe(foot, 40), paint::kRedLacquer, {.at = {0, kTableTop, 0}})
        .Add(art::Torus(0.46f, 0.008f, 40), paint::kBrass, {.at = {0, kTableTop + 0.025f, 0}})
        .Add(art::Tube(bow, 0.036f, 12), paint::kRedLacquer)
        .Add(Cylinder(0.065f, 0.09f, 0.015f), paint::kBrass, {.at = bow.front()})
        .Add(Cylinder(0.07f, 0.13f, 0.02f), paint::kRedLacquer, {.at = {0, kArmHeight - 0.065f, 0}})
        .Add(art::Torus(0.066f, 0.01f), paint::kBrass, {.at = {0, kArmHeight - 0.055f, 0}})
        .Add(art::Torus(0.066f, 0.01f), paint::kBrass, {.at = {0, kArmHeight + 0.055f, 0}});
}

// The chuck stays clear of the tallest blade. Its thin mandrel runs through the block.
Model Chuck() {
    const art::Outline plate{{0, -0.2f},      {0.27f, -0.2f},   {0.3f, -0.18f},
                             {0.3f, -0.12f},  {0.27f, -0.1f},   {0.06f, -0.095f},
                             {0.02f, -0.06f}, {0.007f, -0.02f}, {0.007f, 0.6f}};
    Model chuck;
    chuck.Add(art::Lathe(plate, 40), paint::kSteel);
    for (int stud = 0; stud < 5; ++stud) {
        // A turned plate looks the same from all sides, so the studs are what shows it spinning.
        chuck.Add(art::Sphere(0.02f, 8), paint::kBrass,
                  {.at = AngleAxis(72.0f * stud, kUp) * Vec3(0.296f, -0.15f, 0)});
    }
    return chuck;
}

Model Tailstock() {
    // The tip at 0.57 ends a little below the mandrel's top at 0.6. Lifted by 0.1 at the start of
    // a run, it clears the mandrel by 0.07.
    const art::Outline quill{{0, 0.57f}, {0.032f, 0.63f}, {0.032f, 0.66f}, {0.018f, 0.67f}, {0.018f, 0.98f}};
    Model tailstock;
    tailstock.Add(art::Lathe(quill), paint::kSteel)
        .Add(art::Sphere(0.032f), paint::kBrass, {.at = {0, 0.98f, 0}})
        .Add(art::Tube({{-0.12f, 0.98f, 0}, {0.12f, 0.98f, 0}}, 0.009f), paint::kBrass);
    for (const float side : {-0.12f, 0.12f})
        tailstock.Add(art::Sphere(0.022f), paint::kRosewood, {.at = {side, 0.98f, 0}});
    return tailstock;
}

// On "Start" the tailstock is screwed down and the chuck runs up to the speed of a block.
void BuildMovingParts(SceneObject& stand) {
    auto& spin = Chuck().Place(stand, "Chuck").Add<art::Spin>(0);
    SceneObject& tailstock = Tailstock().Place(stand, "Tailstock");
    stand.Add<Animator>().On("Start", [&spin, &tailstock] {
        // A second "Start" during the run-up would otherwise leave two animations setting the same
        // speed.
        Animate::KillAllOf(spin);
        Animate::Progress(spin, 1.4f, [&spin, &tailstock](float t) {
            spin.speed = 700 * t;
            tailstock.SetLocalPosition({0, 0.1f * (1 - t), 0});
            // Two whole turns end at the angle where the next run begins. At t = 0.5 the handle
            // has turned once, the tailstock is 0.05 up and the speed is 350.
            tailstock.SetLocalEuler({0, 720 * t, 0});
        }).SetEase(Ease::InOutSine);
    });
}

Model Table() {
    Model table;
    table
        .Add(RoundedBox({3, 0.1f, 3}, 0.015f), paint::kOak.Shaded(0.8f), {.at = {0, kTableTop - 0.05f, 0.6f}})
        .Add(RoundedBox({3, 2, 0.1f}), paint::kBeam.Shaded(0.7f), {.at = {0, kTableTop - 1.1f, -0.75f}})
        .Add(art::LogPile(), {.at = {-0.85f, kTableTop, 1.8f}, .scale = 0.32f});
    // The ledges on which the finished up and centre parts wait.
    for (const float height : {0.6f, 0.9f}) {
        // The view's left edge is x = -0.97 at the block, 12 from the eye, and so about -0.84
        // here, 10 from it. The ledge's left end at -1.05 stays out of the picture.
        table
            .Add(RoundedBox({0.7f, 0.022f, 0.4f}, 0.008f), paint::kRosewood,
                 {.at = {-0.7f, height - 0.011f, -2}})
            .Add(RoundedBox({0.04f, 0.028f, 0.41f}, 0.008f), paint::kBrass,
                 {.at = {-0.36f, height - 0.011f, -2}});
    }
    return table;
}

void BuildBackdrop(SceneObject& bench) {
    Model wall;
    wall.Add(art::PanelledWall(9, 10), {.at = {0.8f, -1.5f, kWall}, .scale = 0.55f})
        .Add(art::MoonWindow(), {.at = {0.1f, 1.0f, kWall}, .scale = 0.4f})
        .Place(bench, "Wall");
    art::HangLantern(bench, {0.58f, 1.38f, 1.5f}, 2, 0.34f);
    art::AddFireflies(bench, {-0.2f, 0.8f, 1.5f}, {1, 0.9f, 0.5f}).settings.size = {0.012f, 0.03f};

    // A camera takes the nearest light, so this one stands at the eye and reaches forward from there.
    LightRig light = WorkLight(12.6f, 15);
    // The wall stands behind everything that the bench's camera sees.
    light.skyline = 90;
    // Lamp positions count from the Light object, hence the subtraction: this one becomes (0.77,
    // 1.3, 14.2) from the eye.
    light.lamps.push_back(art::LanternLamp(Vec3(0.6f, 1.38f, 2.2f) - kBenchEye, 1.6f));
    bench.AddChild("Light", kBenchEye).Add<Lighting>(light);
}

}  // namespace

// The distances count from the camera. As the bench's eye is 12 in front of the axis, its 12.6 and
// 15 start the fog 0.6 behind the axis and complete it at the wall.
LightRig WorkLight(float near, float far) {
    LightRig light;
    light.key.strength = 1.55f;
    light.fog = theme::kInk.WithAlpha(0.6f);
    light.fog_start = near;
    light.fog_end = far;
    return light;
}

void BuildLathe(SceneObject& bench) {
    // BuildGenerateScene sets the layer of the bench's tree after this call, so whatever is added
    // to the lathe has to be under the bench by then.
    BuildMovingParts(Frame().Place(bench, "zhizuotai").AddChild("zhizuotai_a"));
    Table().Place(bench, "Table");
    BuildBackdrop(bench);
}

}  // namespace spinwright

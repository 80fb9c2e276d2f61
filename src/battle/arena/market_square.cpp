#include "art/materials/effects.h"
#include "art/materials/lights.h"
#include "art/models/lanterns.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "battle/arena/arena.h"
#include "engine/core/random.h"

// Everything here is placed relative to the paving under the arena's centre.
namespace spinwright {
namespace {

using namespace art;

constexpr float kHouseRing = 23;
constexpr float kPostRing = 12.5f;
constexpr float kPostHeight = 5.2f;
// Every camera of the battle sees the market from the arena, a dozen units away and more, where the
// usual segments of its lathes would be finer than the pixels that they cover.
constexpr float kDistantDetail = 0.35f;

// On a circle around the arena and facing it; 0 degrees is the far side.
Pose Around(float radius, float degrees, float scale = 1, float height = 0) {
    return {.at = AngleAxis(degrees, kUp) * Vec3(0, height, radius), .turn = {0, degrees, 0}, .scale = scale};
}

// A flagstone between two radii and two bearings, whose joints the paving's shader darkens, since real gaps
// thinner than a pixel would break into dashes. Its alpha runs from 0 to 1 outwards, and its texture
// coordinates are its distance from the nearer of its sides along the radii, and its depth.
Mesh Flagstone(float inner, float outer, float from, float to) {
    const float middle = (from + to) / 2;
    Mesh stone;
    for (const float degrees : {from, middle, to}) {
        for (const float radius : {inner, outer}) {
            stone.positions.push_back(AngleAxis(degrees, kUp) * kForward * radius);
            stone.normals.push_back(kUp);
            stone.colors.push_back(kWhite.WithAlpha(radius == inner ? 0 : 1));
            stone.uvs.push_back(
                {glm::radians(middle - from - std::abs(degrees - middle)) * radius, outer - inner});
        }
    }
    for (const int i : {0, 2}) stone.AddQuad(i, i + 1, i + 3, i + 2);
    return stone;
}

Model Paving() {
    constexpr Paint kFlag{Finish::Paving, Color::Hex(0x7a6658)};
    RandomSource random(3);
    Model paving;
    for (float inner = 8.8f, depth = 1.7f; inner < 44; inner += depth, depth *= 1.06f) {
        const int count = RoundToInt(kPi * inner / depth * 1.35f);
        const float start = random.Range(0.0f, 360.0f), step = 360.0f / count;
        for (int i = 0; i < count; ++i) {
            paving.Add(Flagstone(inner, inner + depth, start + i * step, start + (i + 1) * step),
                       kFlag.Shaded(random.Range(0.72f, 1.0f)));
        }
    }
    return paving;
}

// A shop front of two storeys, 6 wide, with its face at z = 0.
Model House(int style) {
    Model house;
    house.Add(RoundedBox({6, 7, 3}), paint::kBeam.Shaded(0.8f), {.at = {0, 3.5f, 1.5f}})
        .Add(TiledRoof(6.3f, 3.4f), {.at = {0, 3, 0.2f}, .stretch = {1, 0.6f, 1}})
        .Add(TiledRoof(6.6f, 5.4f), {.at = {0, 6.6f + style % 2 * 0.4f, 1.4f}});
    for (const float side : {-1.0f, 1.0f}) {
        house.Add(LatticeWindow({1.1f, 0.8f}), {.at = {side * 1.4f, 1.75f, 0}, .scale = 1.8f})
            .Add(LatticeWindow({0.8f, 0.55f}), {.at = {side * 1.4f, 5.2f, 0}, .scale = 2})
            .Add(Cylinder(0.17f, 3.1f, 0, 8), paint::kRedLacquer.Shaded(0.7f), {.at = {side * 2.8f, 0, -1}});
    }
    return house;
}

// A counter under a striped awning, with tops for sale.
Model Stall(int style) {
    const Paint stripe = style % 2 ? paint::kRedCloth : Paint{Finish::Cloth, Color::Hex(0x2a8f80)};
    Model stall;
    stall.Add(RoundedBox({3.4f, 1.2f, 1.5f}), paint::kRosewood, {.at = {0, 0.6f, -0.7f}})
        .Add(RoundedBox({3.7f, 0.12f, 1.8f}), paint::kOak, {.at = {0, 1.26f, -0.7f}})
        .Shadow({0, 0.02f, -0.5f}, {2.8f, 1.9f});
    const Mesh slat = RoundedBox({0.5f, 0.05f, 2});
    const Mesh scallop = Plate(Circle(0.25f, 10));
    for (int i = 0; i < 8; ++i) {
        const float x = (i - 3.5f) * 0.5f;
        const Paint cloth = i % 2 ? paint::kLinen : stripe;
        stall.Add(slat, cloth, {.at = {x, 3.3f, 0.6f}, .turn = {-18, 0, 0}})
            .Add(scallop, cloth, {.at = {x, 2.92f, -0.36f}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        stall.Add(Cylinder(0.07f, 3.1f, 0, 6), paint::kBeam, {.at = {side * 1.8f, 0, -0.1f}})
            .Add(OrnamentalTop(style + (side > 0)), {.at = {side * 0.85f, 1.32f, -1}, .scale = 0.85f});
    }
    return stall.Halo({0, 2.2f, -0.8f}, 2.4f, Color::Hex(0xffa050, 0.25f));
}

Model LanternPost(Paint banner) {
    Model post;
    return post.Add(Cylinder(0.45f, 0.5f, 0.1f, 8), paint::kStone)
        .Add(Cylinder(0.14f, kPostHeight, 0, 8), paint::kRedLacquer.Shaded(0.75f))
        .Add(Sphere(0.24f, 8), paint::kBrass, {.at = {0, kPostHeight + 0.1f, 0}})
        .Add(Banner(1.7f, banner), {.at = {0, kPostHeight - 0.7f, -0.12f}, .scale = 1.6f});
}

// Each of these fills a quarter of the circle around that bearing.
void AddHouses(SceneObject& square, float bearing) {
    for (int i = 0; i < 5; ++i)
        House(i).Place(square, "House", Around(kHouseRing, bearing + (i - 2) * 18, 1.2f));
}

void AddStalls(SceneObject& square, float bearing) {
    Model stalls;
    for (int i = 0; i < 4; ++i) stalls.Add(Stall(i), Around(17, (i - 1.5f) * 19));
    stalls.Place(square, "Stalls", Around(0, bearing));
}

void AddLanterns(SceneObject& square, float bearing) {
    const auto post_top = [](float side) { return Around(kPostRing, side * 30, 1, kPostHeight).at; };
    Model lanterns = LanternString(post_top(-1), post_top(1), 7, 0.9f, 1);
    for (const float side : {-1.0f, 1.0f}) {
        lanterns
            .Add(LanternPost(side < 0 ? paint::kBlueCloth.Shaded(1.6f) : paint::kRedCloth),
                 Around(kPostRing, side * 30))
            .Add(LanternString(post_top(side), Around(kHouseRing, side * 12, 1, 7.5f).at, 4, 0.7f, 0.9f));
    }
    lanterns.Place(square, "Lanterns", Around(0, bearing));
}

LightRig MarketLight() {
    LightRig light = NightLight();
    light.lamps = {{{-1.5f, 11, -2}, Color::Hex(0xffe9c8), 2.1f, 24},
                   LanternLamp({-6, 4, 15}, 13),
                   LanternLamp({6, 4, 15}, 13)};
    light.fog_start = 28;
    light.fog_end = 70;
    light.skyline = -13;
    return light;
}

}  // namespace

void AddMarketSquare(SceneObject& scene) {
    SceneObject& square = Paving().Place(scene, "Market", {.at = kArenaCenter + kUp * kGroundLevel});
    square.Add<Lighting>(MarketLight());
    AddFireflies(square, {0, 4, 10}, {9, 3, 6});

    // In pieces, so that those which the camera does not see cost nothing. The near side stays open
    // towards the stands.
    const CoarserShapes distant(kDistantDetail);
    for (const float block : {-90.0f, 0.0f, 90.0f}) {
        AddHouses(square, block);
        AddStalls(square, block);
        AddLanterns(square, block);
    }
}

}  // namespace spinwright

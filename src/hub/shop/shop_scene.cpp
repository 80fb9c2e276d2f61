/*
 * Builds the shop's 3D stall and opens the shop screen over it. Small functions each return one
 * part as a Model, and BuildShopScene joins them into a single object, adding the turning
 * showpiece, lanterns and light separately. The camera stands at negative z, so smaller z is
 * nearer the player and the back wall lies at positive z. The shared measures below keep the parts
 * touching, so a change to one of them moves whatever rests on it.
 */
#include "hub/shop/shop_scene.h"

#include "art/materials/effects.h"
#include "art/materials/lights.h"
#include "art/models/lanterns.h"
#include "art/models/motion.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "framework/ads/ad_manager.h"
#include "framework/views/screen.h"

namespace spinwright {
namespace {

using namespace art;

// Heights of the counter's surface and of the awning's lower edge, the depth of the wall, and the
// distance of the awning's posts from the middle.
constexpr float kCounterTop = 1.05f, kBackWall = 1.3f, kEaves = 2.22f, kHalfWidth = 1.42f;

Model Counter() {
    Model counter;
    // The body is 0.98 high and centred at 0.49, so it stands on the floor. The slab fills the
    // last 0.07, from 0.98 up to 1.05.
    counter
        .Add(RoundedBox({2.9f, kCounterTop - 0.07f, 0.7f}), paint::kRosewood,
             {.at = {0, kCounterTop / 2 - 0.035f, 0}})
        .Add(RoundedBox({3.1f, 0.07f, 0.86f}), paint::kOak, {.at = {0, kCounterTop - 0.035f, 0}})
        .Shadow({0, 0.01f, -0.1f}, {2.2f, 1.1f});
    // The panels are centred at -0.36, just ahead of the body's front face at -0.35, so that they
    // stand out from it. The coins sit further forward still.
    for (const float x : {-0.95f, 0.0f, 0.95f}) {
        counter
            .Add(RoundedBox({0.8f, 0.7f, 0.03f}), paint::kRedLacquer.Shaded(0.7f), {.at = {x, 0.53f, -0.36f}})
            .Add(Coin(), {.at = {x, 0.6f, -0.39f}, .scale = 0.34f});
    }
    return counter;
}

Model Awning() {
    // An odd number puts one stripe in the centre and red at both ends: x runs from -1.56 to 1.56
    // in steps of 0.26.
    constexpr int kStripes = 13;
    constexpr float kStripe = 0.26f, kFront = -0.55f;
    const Mesh cloth = RoundedBox({kStripe, 0.02f, 2.1f}, 0.004f);
    const Mesh scallop = Extrude(Smooth({{-0.13f, 0},
                                         {-0.13f, 0},
                                         {-0.12f, -0.11f},
                                         {0, -0.19f},
                                         {0.12f, -0.11f},
                                         {0.13f, 0},
                                         {0.13f, 0}}),
                                 0.012f);
    Model awning;
    for (int i = 0; i < kStripes; ++i) {
        const float x = (i - kStripes / 2) * kStripe;
        const Paint stripe = i % 2 ? paint::kBlueCloth.Shaded(1.15f) : paint::kRedCloth.Shaded(0.8f);
        // The offsets follow from the slope. Half the cloth's length is 1.05, which at 26 degrees
        // spans 0.46 in height and 0.94 in depth, so its front edge meets the scallops. The rear
        // edge ends at z = 1.33, by the back wall at 1.3.
        awning.Add(cloth, stripe, {.at = {x, kEaves + 0.46f, kFront + 0.94f}, .turn = {-26, 0, 0}})
            .Add(scallop, stripe, {.at = {x, kEaves, kFront}});
    }
    for (const float side : {-1.0f, 1.0f})
        awning.Add(Cylinder(0.045f, kEaves, 0, 10), paint::kRedLacquer,
                   {.at = {side * kHalfWidth, 0, kFront + 0.08f}});
    return awning;
}

Model CoinStack(int coins) {
    Model stack;
    // A quarter turn lays the coin flat. Each one sits 0.016 above the last, and the small shift
    // and twist keep the pile from looking like a solid cylinder.
    for (int i = 0; i < coins; ++i) {
        stack.Add(Coin(), {.at = {0.008f * std::sin(i * 2.4f), 0.008f + i * 0.016f, 0},
                           .turn = {90, i * 25.0f, 0},
                           .scale = 0.16f});
    }
    return stack;
}

// A rolled design, tied in the middle and lying along z.
Model Scroll() {
    Model scroll;
    // Cylinders rise from their base, so after the quarter turn each starts at negative z to end
    // up centred. The rod is 0.5 long against the cloth's 0.44 and shows 0.03 at either end.
    // Raising the roll by its radius, 0.045, rests it on the ground.
    return scroll
        .Add(Cylinder(0.045f, 0.44f, 0.006f, 10), paint::kLinen,
             {.at = {0, 0.045f, -0.22f}, .turn = {90, 0, 0}})
        .Add(Cylinder(0.018f, 0.5f, 0, 6), paint::kRosewood, {.at = {0, 0.045f, -0.25f}, .turn = {90, 0, 0}})
        .Add(Torus(0.046f, 0.01f, 10), paint::kRedCloth, {.at = {0, 0.045f, 0}, .turn = {90, 0, 0}});
}

// What lies on the counter, relative to its top.
Model Wares() {
    Model wares;
    // The pedestal is 0.24 high at a scale of 0.42, about 0.1, which is the height above the
    // counter where BuildShopScene puts the showpiece.
    wares.Add(Pedestal(0.6f, 0.24f), {.scale = 0.42f})
        .Add(CoinStack(9), {.at = {0.46f, 0, -0.1f}})
        .Add(CoinStack(5), {.at = {0.62f, 0, -0.22f}})
        .Add(Vase(paint::kJade), {.at = {0.86f, 0, 0.1f}, .scale = 0.46f})
        .Add(Vase(), {.at = {1.12f, 0, -0.1f}, .scale = 0.34f})
        .Add(Cylinder(0.13f, 0.13f, 0.01f), paint::kOak, {.at = {-1.08f, 0, -0.05f}})
        .Add(Cylinder(0.1f, 0.1f, 0.01f), paint::kJade, {.at = {-1.07f, 0.13f, -0.05f}});
    // Two scrolls lie side by side and the third rests above the gap between them.
    for (const Vec3 at : {Vec3(-0.66f, 0, -0.1f), Vec3(-0.54f, 0, -0.1f), Vec3(-0.6f, 0.078f, -0.1f)})
        wares.Add(Scroll(), {.at = at, .turn = {0, -32, 0}});
    return wares;
}

// Relative to the foot of the back wall.
Model Stock() {
    Model stock = PanelledWall(7, 5);
    for (const float side : {-1.0f, 1.0f}) {
        stock.Add(Shelf(1.15f, 0.3f), {.at = {side * 1.02f, 1.5f, 0}})
            .Add(LatticeWindow({1, 1}), {.at = {side * 2.5f, 1.9f, 0}});
        // Three tops stand centred on each shelf, at 0.66, 1.02 and 1.38 from the middle. The left
        // side takes numbers 0 to 2 and the right 3 to 5, so none repeats.
        for (int i = 0; i < 3; ++i) {
            stock.Add(OrnamentalTop(i + (side > 0 ? 3 : 0)),
                      {.at = {side * (0.66f + i * 0.36f), 1.5f, -0.16f}, .scale = 0.29f});
        }
    }
    return stock;
}

LightRig StallLight() {
    LightRig light = StageLight({0, kCounterTop + 0.2f, -0.2f}, 1.3f);
    light.skyline = 90;
    return light;
}

}  // namespace

void ShopSceneManager::OnSceneCreate() {
    // Loaded on entry under the same key that the refresh button shows, to give the video time to
    // arrive.
    AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_UPDATESHOP());
}

void ShopSceneManager::OnFirstFrame() {
    // mainCamera must have been set by then, which BuildShopScene does as soon as it adds the
    // manager.
    StackCamera(*mainCamera);
    UIManager::Instance().Open(ResPath::SHOP_UI_RES, UIViewName::UI_SHOP_VIEW);
}

void BuildShopScene(SceneObject& scene) {
    auto& manager = scene.AddChild("ShopSceneManager").Add<ShopSceneManager>();
    manager.mainCamera = AddSceneCamera(scene, "MainCamera", {0, 2.1f, -7.2f}, {0, -0.2f, 0}, 40);

    SceneObject& stall = Counter()
                             .Add(PlankFloor({7, 8}), {.at = {0, 0, kBackWall - 4}})
                             .Add(Awning())
                             .Add(Wares(), {.at = {0, kCounterTop, 0}})
                             .Add(Stock(), {.at = {0, 0, kBackWall}})
                             .Halo({0, kCounterTop + 0.4f, 0.4f}, 0.8f, theme::kGold.WithAlpha(0.25f))
                             .Place(scene, "Stall");
    // Kept out of the joined model, because Spin has to turn it without turning the stall.
    SceneObject& showpiece = OrnamentalTop(1).Place(
        stall, "Showpiece", {.at = {0, kCounterTop + 0.1f, 0}, .turn = {0, 0, 5}, .scale = 0.5f});
    showpiece.Add<Spin>(160.0f);

    LightRig light = StallLight();
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 flame(side * 1.24f, 1.72f, -0.4f);
        HangLantern(stall, flame, 0.5f, 0.4f);
        light.lamps.push_back(LanternLamp(flame + Vec3(0, 0, 0.5f), 2));
    }
    // The lamps are added to the rig in the loop above, so the rig is handed over only after it.
    stall.Add<Lighting>(light);
    AddFireflies(stall, {0, 1.7f, -0.3f}, {1.4f, 0.5f, 0.5f});
}

}  // namespace spinwright

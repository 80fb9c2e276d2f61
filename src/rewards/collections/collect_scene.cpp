/*
 * Builds the scene of the collection screens and starts it. BuildCollectScene furnishes a showroom
 * with a modelled cabinet, hands its camera to the scene's manager and tilts the preview point
 * under that camera. The manager asks for two reward ads when the scene is created, and on the
 * first frame it stacks the camera and opens the gyro screen.
 */
#include "rewards/collections/collect_scene.h"

#include "art/models/props.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/sdk_const_define.h"
#include "framework/views/screen.h"
#include "rewards/collections/showroom.h"

namespace spinwright {
namespace {

using namespace art;

// Shelves of curios on both sides of a round niche.
Model CurioCabinet() {
    constexpr float kMiddle = 2.3f, kRadius = 1.4f, kEnd = 2.95f, kDepth = 0.55f;
    Model cabinet;
    const Pose niche{.at = {0, kMiddle, -0.34f}, .turn = {90, 0, 0}};
    cabinet
        .Add(Graded(Plate(Circle(kRadius, 48)), -kRadius, kWhite, kRadius, Color::Hex(0x606878)),
             paint::kBlueCloth, {.at = niche.at})
        .Add(Torus(kRadius + 0.06f, 0.2f, 48), paint::kRosewood,
             {.at = {0, kMiddle, -0.3f}, .turn = niche.turn, .stretch = {1, 2.4f, 1}})
        .Add(Torus(kRadius - 0.05f, 0.045f, 48), paint::kBrass,
             {.at = {0, kMiddle, -0.5f}, .turn = niche.turn})
        .Add(RoundedBox({2 * kEnd, 0.7f, kDepth}), paint::kRosewood.Shaded(0.8f),
             {.at = {0, 0.35f, -kDepth / 2}});
    // The count runs on from one side to the other, 1 to 4 and then 5 to 8, so each shelf passes a
    // different style to OrnamentalTop.
    for (int style = 0; const float side : {-1.0f, 1.0f}) {
        cabinet.Add(RoundedBox({0.09f, 3.9f, kDepth}), paint::kRosewood,
                    {.at = {side * kEnd, 1.95f, -kDepth / 2}});
        for (const float y : {0.75f, 1.6f, 2.45f, 3.3f}) {
            // A shelf starts where it meets a circle of radius 1.5 around the niche. At y = 1.6
            // that is sqrt(2.25 - 0.49), about 1.33 from the middle, which leaves a shelf of about
            // 1.62. At y = 0.75 the difference is negative; max turns it into 0, so sqrt stays
            // defined and the shelf reaches the middle.
            const float start =
                std::sqrt(std::max(0.0f, std::pow(kRadius + 0.1f, 2.0f) - std::pow(y - kMiddle, 2.0f)));
            cabinet.Add(RoundedBox({kEnd - start, 0.07f, kDepth + 0.06f}), paint::kRosewood,
                        {.at = {side * (kEnd + start) / 2, y - 0.035f, -kDepth / 2}});
            // Vase and top change places from shelf to shelf: the top stands at 4.4 - vase_x,
            // which is 2.5 for 1.9 and 1.9 for 2.5.
            const float vase_x = ++style % 2 ? 1.9f : 2.5f;
            cabinet
                .Add(Vase(style % 3 ? paint::kPorcelain : paint::kJade),
                     {.at = {side * vase_x, y, -0.32f}, .scale = 0.68f})
                .Add(OrnamentalTop(style), {.at = {side * (4.4f - vase_x), y, -0.32f}, .scale = 0.48f});
        }
        for (const float x : {0.75f, 2.2f}) {
            cabinet
                .Add(RoundedBox({1.3f, 0.46f, 0.05f}), paint::kRosewood, {.at = {side * x, 0.36f, -kDepth}})
                .Add(Sphere(0.05f, 8), paint::kBrass, {.at = {side * x, 0.36f, -kDepth - 0.05f}});
        }
    }
    return cabinet;
}

}  // namespace

void CollectSceneManager::OnSceneCreate() {
    AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_FIXGYRO());
    AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_GYRO_RECYCLE());
}

void CollectSceneManager::OnFirstFrame() {
    StackCamera(*CollectSceneMainCamera);
    UIManager::Instance().Open(ResPath::COLLECT_UI_RES, UIViewName::UI_COLLECT_GYRO_VIEW);
}

void BuildCollectScene(SceneObject& scene) {
    auto& manager = scene.AddChild("CollectSceneManager").Add<CollectSceneManager>();
    Camera& camera = AddShowroom(scene, {.camera_name = kCollectCamera, .furniture = CurioCabinet()});
    manager.CollectSceneMainCamera = camera;
    // Single parts hang nearer to the camera than a gyro does. The pitch makes them hover over the pedestal.
    SceneObject& point = camera.Object().Child("PreViewPos");
    point.SetLocalEuler({8.5f, 0, 0});
    // Needs the rotation set just above. A gyro hangs at kGyroAtPreview in the point's tilted
    // frame, so subtracting the tilted offset brings its tip to the origin of the scene.
    point.SetPosition(-(point.Rotation() * kGyroAtPreview));
}

}  // namespace spinwright

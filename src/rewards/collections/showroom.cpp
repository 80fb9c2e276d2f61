/*
 * Builds the display room and puts parts on show in it. AddShowroom sets up walls, pedestal,
 * lights and a camera with an empty child; PreviewPoint later finds that child by the camera's
 * name, and AddDisplayPart hangs a turning copy under it. A design part takes one more step,
 * because it stays hidden until ShowDesignOn gives it a shape.
 */
#include "rewards/collections/showroom.h"

#include "art/materials/effects.h"
#include "art/models/lanterns.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "art/theme.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/scene_base.h"
#include "framework/widgets/auto_rotate.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/gyro_templates.h"
#include "making/scene/lathe.h"
#include "platform/log.h"

namespace spinwright {
namespace {

// The room is built at the size of the other rooms, and shrunk to make a gyro look large in it.
constexpr float kRoomScale = 0.5f;
// Scene units, measured from the pedestal's top at 0. Positions inside the room are halved first:
// the lantern string at height 6.1 hangs at 6.1 * 0.5 - 0.55 = 2.5.
constexpr float kFloor = -0.55f, kWall = 2.6f;

// The room's walls stand behind everything that its camera sees.
LightRig ShowroomLight() {
    LightRig light = WorkLight(8.4f, 10.9f);
    light.skyline = 90;
    return light;
}

}  // namespace

Camera& AddShowroom(SceneObject& scene, const ShowroomOptions& options) {
    art::Model walls;
    walls.Add(art::PlankFloor({10, 16}), {.at = {0, 0, -8}})
        .Add(art::PanelledWall(10, 8))
        .Add(options.furniture);
    walls.Add(art::LanternString({-3.6f, 6.1f, -0.7f}, {3.6f, 6.1f, -0.7f}, 8, 0.55f, 0.36f));
    // The room moves aside together with the camera below while the pedestal stays at x 0. So the
    // backdrop looks the same for any value, and only the pedestal shifts in the picture.
    SceneObject& room =
        walls.Place(scene, "Room", {.at = {options.aside, kFloor, kWall}, .scale = kRoomScale});
    for (const float side : {-1.0f, 1.0f}) art::HangLantern(room, {side * 1.95f, 4.05f, -1.1f}, 4, 0.72f);
    art::AddFireflies(room, {0, 2.4f, -1.5f}, {2.6f, 2, 1});

    // The height is the negated floor level, 0.55, so a pedestal standing on the floor ends
    // exactly at 0. The shadow lies 0.004 above that top, to keep the two surfaces from
    // coinciding.
    art::Model stand = art::Pedestal(0.52f, -kFloor);
    stand.Add(art::Rug(0.95f))
        .Shadow({0, 0.004f - kFloor, 0}, {0.36f, 0.36f}, 0.5f)
        .Halo({0, 1.05f, 0.9f}, 1.15f, theme::kGold.WithAlpha(0.18f))
        .Place(scene, "Pedestal", {.at = {0, kFloor, 0}})
        .Add<Lighting>(ShowroomLight());
    ParticleEmitter& glints = art::AddGlints(scene, {0.55f, 0.5f, 0.3f});
    glints.Object().SetLocalPosition({0, 0.55f, 0});
    glints.settings.size = {0.06f, 0.14f};

    Camera& camera =
        AddSceneCamera(scene, options.camera_name, {options.aside, 1.2f, -8}, {options.aside, -0.35f, 0}, 30);
    camera.Object().AddChild("PreViewPos");
    return camera;
}

SceneObject& PreviewPoint(const char* camera_name) {
    // The camera must already be registered under this name, as the result is used unchecked.
    const Ref<Camera> camera = CameraManager::Instance().GetCameraByName(camera_name);
    return camera->Object().Child("PreViewPos");
}

SceneObject& AddDisplayPart(SceneObject& point, const Template& part, std::string name, Vec3 position) {
    SceneObject& copy = Instantiate(part, {.parent = &point});
    copy.SetName(std::move(name));
    // Relative to the point, and so to the camera when the point comes from PreviewPoint.
    copy.SetLocalPosition(position);
    copy.SetEuler({10, 0, 10});
    copy.Add<AutoRotate>();
    return copy;
}

SceneObject& AddDesignPart(SceneObject& point, std::string name, Vec3 position) {
    SceneObject& part = AddDisplayPart(point, *ResManager::Instance().GetPrefab(PartTemplatePath(0)),
                                       std::move(name), position);
    // Set before any shape is made, so that each CreateGyroByJson call on this part runs with the
    // flag on.
    part.Require<GenerateGyro>().IsInBattle = true;
    part.SetActive(false);
    return part;
}

void ShowDesignOn(const Ref<SceneObject>& part, const std::string& comJson) {
    if (!part) return Log::Info("展示组件为空");
    // Needed for the first design, as AddDesignPart leaves the part hidden; for later ones it
    // changes nothing.
    part->SetActive(true);
    part->Require<GenerateGyro>().CreateGyroByJson(comJson);
}

}  // namespace spinwright

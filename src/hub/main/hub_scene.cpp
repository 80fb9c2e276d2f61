/*
 * Assembles the hub from a table of six stations, each with furniture, a tap box, a name plaque
 * and a hidden hint. AddStation names and tags every model the way MainSceneManager looks it up,
 * and BuildHubScene hands the models and the camera to that manager. The plaques are turned and
 * sized for the camera's resting place, kEye, so moving the eye changes them too. The manager
 * later shows the hints, plays the furniture's performance and glides the camera to a model.
 */
#include "hub/main/hub_scene.h"

#include "art/models/props.h"
#include "art/models/room.h"
#include "art/models/workshop.h"
#include "art/theme.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_3d.h"
#include "hub/main/destinations.h"
#include "hub/main/main_scene_manager.h"
#include "hub/main/stations.h"
#include "making/cameras/main_camera_control.h"
#include "rewards/boxes/box_shelf.h"

namespace spinwright {
namespace {

// Shared by the camera and the plaques, which must agree on it.
constexpr Vec3 kEye(0, 6.6f, -7.6f);

// A row of the table below. Its pose places the model in the scene, while the box and the plaque
// are measured in the model's own space.
struct Station {
    const Destination& destination;
    // Adds the furniture to the object, and returns what it does when the player comes.
    Performance (*furnish)(SceneObject&);
    art::Pose pose;
    // Of the box that takes the taps.
    Vec3 size;
    Vec3 plaque;
};

// The labels show in this order.
const Station kStations[] = {
    {kMaking,
     FurnishLathe,
     {.at = {-1.5f, 0, 0.3f}, .turn = {0, -14, 0}},
     {1.55f, 1.4f, 0.9f},
     {0, 0.36f, -0.66f}},
    {kBattle, FurnishArena, {.at = {0, 0, -1.45f}, .scale = 0.88f}, {2.5f, 0.7f, 2.2f}, {0, 0.56f, -1}},
    {kShop,
     FurnishStall,
     {.at = {1.52f, 0, 0.2f}, .turn = {0, 14, 0}, .scale = 0.92f},
     {1.4f, 1.7f, 0.9f},
     {0, 0.36f, -0.66f}},
    {kCollection,
     FurnishCabinet,
     {.at = {-2.25f, 0, 3.45f}, .turn = {0, -12, 0}},
     {1.2f, 2, 0.6f},
     {0, 2.02f, -0.45f}},
    {kCatalogue, FurnishBookStand, {.at = {0, 0, 1.75f}}, {1.1f, 1.15f, 0.8f}, {0, 0.36f, -0.66f}},
    {kRanks,
     FurnishRankBoard,
     {.at = {2.25f, 0, 3.45f}, .turn = {0, 12, 0}},
     {1.2f, 2, 0.5f},
     {0, 2.02f, -0.45f}},
};

// Makes a pill by cutting a circle in two and pushing the halves apart along x. The small turn,
// about 9 degrees, is half the step between 20 evenly spaced points. It keeps points off the line
// x = 0, where rounding would decide which half they join and the ends would come out uneven.
art::Outline Pill(float width, float height) {
    art::Outline outline = art::Circle(height / 2, 20);
    for (Vec2& point : outline) {
        point = glm::mat2(0.988f, 0.156f, -0.156f, 0.988f) * point;
        point.x += std::copysign((width - height) / 2, point.x);
    }
    return outline;
}

// A text on a pill that faces the camera's resting place, and is equally large on the screen wherever it is.
SceneObject& AddPlaque(SceneObject& parent, const char* name, Vec3 at, const std::string& text, Color plate,
                       Color ink) {
    constexpr float kHeight = 0.3f, kLetter = 0.21f;
    // A Chinese character takes three bytes in UTF-8. A name of two characters has 6 bytes, so the
    // width is 0.36 + 0.21 * 2 * 0.95, about 0.76. Latin letters would count as a third each and
    // make the pill too narrow.
    constexpr int kBytesPerLetter = 3;
    const float width = 0.36f + kLetter * static_cast<float>(text.size() / kBytesPerLetter) * 0.95f;
    art::Model pill;
    // Local z grows away from the camera, so the brass pill lies behind the coloured one and shows
    // as a rim of 0.015, with the text in front of both.
    pill.Add(art::Plate(Pill(width + 0.03f, kHeight + 0.03f)), {art::Finish::Glow, theme::kBrass},
             {.at = {0, 0, 0.02f}})
        .Add(art::Plate(Pill(width, kHeight)), {art::Finish::Glow, plate}, {.at = {0, 0, 0.01f}});
    SceneObject& plaque = pill.Place(parent, name, {.at = at});
    // Sets the world rotation, which cancels the station's own turn. The aim is the room's middle
    // line at the plaque's depth, so plaques at equal depth are parallel.
    plaque.SetRotation(LookRotation(Vec3(0, 0, plaque.Position().z) - kEye));
    // Full size belongs to a distance of 9.5; twice as far would mean twice the size. The parent's
    // scale is divided out, so the parent must be posed before this call and scaled equally on all
    // axes.
    plaque.SetLocalScale(glm::distance(plaque.Position(), kEye) / 9.5f / parent.LocalScale().x);
    plaque.AddChild("Text").Add<ui::Text3D>(text, kLetter, theme::kNumber.Sized(48).Spaced(0.1f).Tinted(ink));
    return plaque;
}

// The tap box grows by 0.4 towards the camera alone: a depth of 0.9 reaches from -0.85 to 0.45,
// where the bare size would end at -0.45, short of a plaque at -0.66.
SceneObject& AddStation(SceneObject& scene, const Station& station) {
    const Vec3 size = station.size;
    SceneObject& model = scene.AddChild(station.destination.key, station.pose.at);
    model.SetLocalEuler(station.pose.turn);
    model.SetLocalScale(station.pose.scale);
    model.SetTag(GameTags::CLICKABLE);
    // It reaches forward, over the name plaque.
    model.Add<BoxCollider>(size + Vec3(0, 0, 0.4f), Vec3(0, size.y / 2, -0.2f));
    // The point that the camera glides to, a little above half the height: 0.77 for a model 1.4
    // high.
    model.AddChild("Axis", {0, size.y * 0.55f, 0});
    // Furnishing happens in this call; the performance it returns is bound to the trigger that
    // MainSceneManager::Enter sets.
    model.Add<ClickAbleModel>().anim = model.Add<Animator>().On("into", station.furnish(model));

    AddPlaque(model, "Name", station.plaque, station.destination.name, theme::kInk, theme::kPaper);
    // The hint lies over the name, a little nearer to the camera.
    SceneObject& info = AddPlaque(model, "info", station.plaque + Vec3(0, 0.08f, -0.12f),
                                  station.destination.hint, theme::kPaper, theme::kInk);
    Animate::Scale(info, info.LocalScale() * 1.07f, 0.7f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Animation::kForever, LoopKind::Yoyo);
    // The carousel finds this child by its name and turns it on.
    info.SetActive(false);
    return model;
}

// What the player finds on turning the camera.
void AddCorners(SceneObject& scene) {
    for (const float side : {-1.0f, 1.0f}) {
        // Only a turn of the camera as far as it goes brings a corner into the middle of the view.
        art::WithStandIn(460, 0.4f, 0.75f, [side] {
            art::Model corner;
            return corner.Add(art::PottedBamboo(2.8f), {.at = {side * 3.9f, 0, 3.2f}})
                .Add(art::Bench(), {.at = {side * 5.6f, 0, 3.3f}})
                .Add(art::Vase(side < 0 ? art::paint::kJade : art::paint::kPorcelain),
                     {.at = {side * 5.2f, 0.95f, 3.3f}})
                .Add(art::OrnamentalTop(side < 0 ? 3 : 4), {.at = {side * 6, 0.95f, 3.3f}, .scale = 0.6f})
                .Add(art::LogPile(), {.at = {side * 3.9f, 0, 0.6f}, .turn = {0, side * 50, 0}});
        }).Place(scene, "Corner");
    }
}

Camera& AddHubCamera(SceneObject& scene) {
    Camera& camera = AddSceneCamera(scene, "MainSceneCamera", kEye, {0, 1.05f, 1.2f}, 50);
    // Must sit on the camera's own object, where the manager requires it.
    auto& close_up = camera.Object().Add<CloseUpView>();
    close_up.distance = 4;
    close_up.height = 2.6f;
    close_up.moveSpeed = 2.2f;
    close_up.rotationSpeed = 5;
    close_up.isRotateCamera = true;
    auto& control = camera.Object().Add<MainCameraControl>();
    control.offsetSpeed_x = 0.06f;
    control.offsetSpeed_y = 0.03f;
    control.maxLeftRotation = -20;
    control.maxRightRotation = 20;
    control.maxUpRotation = -6;
    control.maxDownRotation = 4;
    return camera;
}

}  // namespace

void BuildHubScene(SceneObject& scene) {
    art::AddWorkshop(scene, {.furnished = false, .light = art::StageLight({0, 0.6f, 0.2f}, 3.6f)});
    AddCorners(scene);
    AddBoxShelf(scene, {.at = {0, 1.2f, art::kWorkshopBack}});
    auto& manager = scene.AddChild("MainSceneManager").Add<MainSceneManager>();
    // The manager dereferences the camera in OnSceneCreate, so it has to be set by then.
    manager.CurrentCamera = AddHubCamera(scene);
    for (const Station& station : kStations) manager.ClickModleArray.emplace_back(AddStation(scene, station));
}

}  // namespace spinwright

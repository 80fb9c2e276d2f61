/*
 * Builds two scenes that show skins on the same turned shape: four tops on pedestals in the
 * workshop, or every skin in a flat grid. AddSampleTop makes the mesh and the spin, while the
 * scene functions choose the skin by name and place the top.
 */
#include "devtools/showcase/material_showcase.h"

#include "art/materials/effects.h"
#include "art/materials/skins.h"
#include "art/models/motion.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "art/models/workshop.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"

namespace spinwright {
namespace {

std::shared_ptr<Material> Skin(const std::string& name) {
    return Resources::Load<Material>(art::kSkinFolder + "/" + name);
}

Camera& AddCamera(SceneObject& scene, Vec3 position, float pitch) {
    auto& camera = scene.AddChild("Camera", position).Add<Camera>();
    camera.Object().SetLocalEuler({pitch, 0, 0});
    camera.skybox = art::NightSky();
    return camera;
}

}  // namespace

SceneObject& AddSampleTop(SceneObject& parent, std::shared_ptr<Material> skin) {
    // Points are radius and height, from the tip up. The widest radius, 0.45, makes the top 0.9
    // across, and the outline meets the axis at both ends.
    const art::Outline profile{{0, 0},         {0.06f, 0.09f},  {0.17f, 0.24f}, {0.35f, 0.37f},
                               {0.35f, 0.37f}, {0.45f, 0.48f},  {0.39f, 0.59f}, {0.39f, 0.59f},
                               {0.33f, 0.6f},  {0.33f, 0.6f},   {0.22f, 0.7f},  {0.07f, 0.79f},
                               {0.05f, 0.94f}, {0.085f, 1.03f}, {0, 1.1f}};
    SceneObject& top = parent.AddChild("Top");
    top.Add<MeshRenderer>(std::make_shared<Mesh>(art::Lathe(art::Smooth(profile, 3), 36)), std::move(skin));
    top.Add<art::Spin>(70.0f);
    return top;
}

void BuildMaterialShowcase(SceneObject& scene) {
    struct Exhibit {
        const char* skin;
        Vec3 at;
    };
    AddCamera(scene, {0, 3.2f, -5.5f}, 14).field_of_view = 52;
    art::AddWorkshop(scene);
    art::Model stands;
    stands.Add(art::Rug(1.9f));
    for (const auto& [skin, at] :
         {Exhibit{"grain_wood", {-0.62f, 0.25f, -0.9f}}, Exhibit{"jadeite", {0.62f, 0.25f, -0.9f}},
          Exhibit{"white_marble", {-1.05f, 0.75f, 0.7f}}, Exhibit{"brass", {1.05f, 0.75f, 0.7f}}}) {
        // The pedestal stands on the floor and is `at.y` high, so the top's tip meets its upper
        // face. The far pair, at 0.75, shows over the near pair at 0.25.
        stands.Add(art::Pedestal(0.44f, at.y), {.at = {at.x, 0, at.z}}).Shadow(at, Vec2(0.38f));
        AddSampleTop(scene, Skin(skin)).SetLocalPosition(at);
    }
    // Placed over the jadeite top: the same x and z, 0.6 above its tip.
    art::AddGlints(scene.AddChild("Shine", {0.62f, 0.85f, -0.9f}), Vec3(0.4f));
    stands.Place(scene, "Stands");
}

void BuildSkinSheet(SceneObject& scene) {
    constexpr int kColumns = 5;
    Camera& camera = AddCamera(scene, {0, 0, -10}, 0);
    // Without perspective, the tops at the edges look as large as those in the middle.
    camera.orthographic = true;
    camera.orthographic_size = 4.7f;
    int index = 0;
    for (const std::string& name : Resources::Names<Material>(art::kSkinFolder)) {
        SceneObject& top = AddSampleTop(scene, Skin(name));
        // The whole-number division yields the row and must come before the factor: index 7 is
        // column 2 of row 1, so x is 0 and y is 2.07.
        top.SetLocalPosition({(index % kColumns - 2) * 1.02f, 3.35f - index / kColumns * 1.28f, 0});
        top.SetLocalEuler({-18, 0, -8});
        ++index;
    }
}

}  // namespace spinwright

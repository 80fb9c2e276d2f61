/*
 * Builds a sampler of the UI widgets under spinning tops, and a sheet with one top for each
 * packaged skin. Both scenes start from SetUpDevScene and share AddSampleTop. In the sampler, the
 * name field, the size slider and the confirm button report to one text, the echo, which is
 * therefore created before the panel and has to live as long as those widgets. The other controls
 * have no callback here.
 */
#include "devtools/showcase/showcase.h"

#include "art/materials/effects.h"
#include "art/materials/skins.h"
#include "art/models/motion.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "devtools/dev_scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"

namespace spinwright {
namespace {

// A turned top in that skin, standing on its tip.
SceneObject& AddSampleTop(SceneObject& parent, const std::string& skin) {
    // Pairs of radius and height from the tip up: the widest radius is 0.45, so the top is 0.9
    // across and 1.1 high before scaling.
    const art::Outline profile{{0, 0},         {0.06f, 0.09f},  {0.17f, 0.24f}, {0.35f, 0.37f},
                               {0.35f, 0.37f}, {0.45f, 0.48f},  {0.39f, 0.59f}, {0.39f, 0.59f},
                               {0.33f, 0.6f},  {0.33f, 0.6f},   {0.22f, 0.7f},  {0.07f, 0.79f},
                               {0.05f, 0.94f}, {0.085f, 1.03f}, {0, 1.1f}};
    SceneObject& top = parent.AddChild("Top");
    top.Add<MeshRenderer>(std::make_shared<Mesh>(art::Lathe(art::Smooth(profile, 3), 36)),
                          Resources::Load<Material>(art::kSkinFolder + "/" + skin));
    top.Add<art::Spin>(70.0f);
    return top;
}

void AddExhibits(SceneObject& scene) {
    art::Model stands;
    stands.Add(art::Rug(2.1f));
    // x takes the values -1.35, -0.45, 0.45 and 1.35. Depth grows with the distance from the
    // middle, 0.945 for the outer tops and 0.315 for the inner ones, so the row bends away from
    // the camera at its ends.
    for (float x = -1.35f; const char* skin : {"grain_wood", "white_marble", "brass", "jadeite"}) {
        const Vec3 at{x, 0.3f, std::abs(x) * 0.7f};
        stands.Add(art::Pedestal(0.38f, at.y), {.at = {at.x, 0, at.z}}).Shadow(at, Vec2(0.33f));
        SceneObject& top = AddSampleTop(scene, skin);
        top.SetLocalPosition(at);
        top.SetLocalScale(0.85f);
        x += 0.9f;
    }
    // Belongs to the jadeite top, which comes last in the list and so stands at x = 1.35.
    art::AddGlints(scene.AddChild("Shine", {1.35f, 0.8f, 0.9f}), Vec3(0.35f));
    stands.Place(scene, "Stands");
}

void BuildSkinGrid(const ui::Builder& panel) {
    ui::List& list =
        panel.Well("Well", ui::Fill{20, 20, 300, 20}).ScrollGrid("Skins", ui::Inset(4), {.columns = 4});
    ui::Builder(list).Exclusive();
    // AddCell below relies on this recipe, so it is set first. The names in it form the path
    // Choice/Slot by which each cell's slot is found.
    list.Cell("Cell", [](ui::Builder& cell) {
        cell.Choice("Choice", ui::Fill{}, [](ui::Builder& face) { face.ModelSlot("Slot", ui::Inset(14)); });
    });
    for (const std::string& skin : Resources::Names<Material>(art::kSkinFolder)) {
        SceneObject& cell = list.AddCell();
        cell.SetName(skin);
        // The top is created under its own cell and then handed to that cell's slot to be shown.
        ui::ShowModel(cell.Child("Choice/Slot"), AddSampleTop(cell, skin));
    }
}

void BuildControls(const ui::Builder& panel, ui::Text& echo) {
    panel.Label("Rich", "<b>旋</b>木成器，<color=#ffd873>一刀一圈</color>，<color=#35c2a0>转</color>而不倒",
                ui::TopBand(20, 44, 24), theme::kBody.Sized(30));
    panel.Input("NameField", "给陀螺起个名字", ui::TopLeft(28, 80, 400, 84), 20)
        .changed.Add([&echo](const std::string& name) { echo.SetLiteral(name); });
    panel.Check("Shake", "雕刻震动", ui::TopRight(8, 94, 240, 56)).SetOn(true);
    panel.Label("SizeName", "大小", ui::TopLeft(28, 172, 70, 56));
    panel.Slider("Size", ui::TopLeft(116, 172, 410, 56), {.max = 100, .value = 30, .whole_numbers = true})
        .changed.Add([&echo](float size) { echo.SetText(fmt::format("大小 {}", size)); });
    panel.Switch("Sound", ui::TopRight(32, 172));
    panel.TabRow("Filters", ui::TopBand(236, 56, 24), [](ui::Builder& row) {
        // Comparing with a string_view compares the characters, where two plain pointers would
        // compare addresses. Only 木 starts switched on.
        for (const char* name : {"木", "石", "金", "玉"})
            row.Chip(name, name).SetOn(name == std::string_view("木"));
    });
}

}  // namespace

void BuildShowcaseScene(SceneObject& scene) {
    // The camera aims at a point below the floor, which moves the tops up in the picture, towards
    // the space over the panel.
    const ui::Builder canvas = SetUpDevScene(scene, {"旋匠", "", {0, 2.6f, -6}, {0, -0.75f, 0}}).canvas;
    AddExhibits(scene);
    canvas.CoinCounter(ui::TopRight(24, 36)).SetText("5888");
    ui::Builder(canvas.IconButton("Notice", "notice", ui::TopLeft)).Badge("Dot");
    ui::Text& echo = canvas.Label("Echo", "", ui::TopBand(130, 44), theme::kOverScene);
    canvas.Panel("Panel", ui::BottomBand(140, 580, theme::kMargin), [&](ui::Builder& panel) {
        BuildControls(panel, echo);
        BuildSkinGrid(panel);
    });
    canvas.Row("Actions", ui::BottomBand(theme::kMargin, theme::kButtonHeight, theme::kMargin),
               {.share = true}, [&](ui::Builder& row) {
                   row.Button("Locked", "销毁", ui::Center, ui::Tone::Quiet).SetInteractable(false);
                   row.Button("Recycle", "回炉", ui::Center, ui::Tone::Secondary, "video");
                   row.Button("Confirm", "确定", ui::Center, ui::Tone::Primary).clicked.Add([&echo] {
                       echo.SetText("已确定");
                   });
               });
}

void BuildSkinSheetScene(SceneObject& scene) {
    constexpr int kColumns = 5;
    Camera& camera = SetUpDevScene(scene, {"全部材质", "", {0, 0, -10}, {0, 0, 0}, false}).camera;
    // `camera` refers to the scene's own camera, so the change takes effect there.
    camera.field_of_view = 54;
    for (int index = 0; const std::string& name : Resources::Names<Material>(art::kSkinFolder)) {
        SceneObject& top = AddSampleTop(scene, name);
        // Five to a row, centred on x = 0: index 12 is column 2 of row 2, which gives x 0 and y
        // 0.38.
        top.SetLocalPosition({(index % kColumns - 2) * 1.06f, 2.9f - index / kColumns * 1.26f, 0});
        top.SetLocalEuler({-18, 0, -8});
        ++index;
    }
}

}  // namespace spinwright

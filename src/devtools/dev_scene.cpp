/*
 * Assembles the common frame of a developers' scene. SetUpDevScene makes the camera, a manager
 * object and a canvas, and the other functions add buttons, a still part or a live text to a
 * scene. Buttons and readouts work through callbacks that run long after the building call has
 * returned, so whatever these capture by reference must live as long as the widgets.
 */
#include "devtools/dev_scene.h"

#include "art/models/workshop.h"
#include "data/records/owned_props.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/scene_base.h"
#include "framework/tools/common_tool.h"
#include "making/gyro/generate_gyro.h"

namespace spinwright {
namespace {

class DevSceneManager : public SceneBase {
public:
    Ref<Camera> camera;

private:
    // Waits for the first frame, because SetUpDevScene assigns `camera` only after Add has
    // returned.
    void OnFirstFrame() override { StackCamera(*camera); }
};

class Readout : public Component {
public:
    explicit Readout(std::function<std::string()> text) : text_(std::move(text)) {}

private:
    void OnLateFrame() override { Object().Require<ui::Text>().SetLiteral(text_()); }

    std::function<std::string()> text_;
};

}  // namespace

DevScene SetUpDevScene(SceneObject& scene, const DevSceneOptions& options) {
    Camera& camera = AddSceneCamera(scene, "DevCamera", options.camera, options.look_at, 52);
    scene.AddChild("DevSceneManager").Add<DevSceneManager>().camera = camera;
    if (options.workshop) art::AddWorkshop(scene);

    const ui::Builder canvas = ui::AddCanvas(scene.AddChild("Canvas"));
    canvas.Title(options.title);
    canvas.Label("Hint", options.hint, ui::TopBand(124, 44, theme::kMargin), theme::kOverScene.Sized(24));
    return {canvas, camera};
}

ui::Builder AddButtonDeck(const ui::Builder& canvas, int rows) {
    // There is one gap fewer than there are rows: 4 rows take 4 touch sizes, 3 gaps, and a margin
    // above and below.
    const float height = rows * (theme::kTouchSize + theme::kGap) - theme::kGap + 2 * theme::kMargin;
    return canvas.BottomBar("Deck", height)
        .Grid("Buttons", ui::Inset(theme::kMargin), {3, theme::kTouchSize});
}

ui::Button& AddDeckButton(const ui::Builder& deck, std::string name, std::string text,
                          std::function<void()> action) {
    ui::Button& button = deck.Button(std::move(name), std::move(text));
    button.clicked.Add(std::move(action));
    return button;
}

GenerateGyro& AddStillPart(SceneObject& scene, Vec3 position) {
    SceneObject& object =
        Instantiate(*ResManager::Instance().GetPrefab("Prefabs/Gyro/Com/gyro_com1"), {&scene, position});
    object.Require<MeshRenderer>().material =
        CommonTool::GetSkinMat(UserGyroSkinInfo(UserGyroSkinInfo::kDefaultId).BaseInfo()->ResName);
    auto& part = object.Require<GenerateGyro>();
    part.IsInBattle = true;
    return part;
}

void AddReadout(const ui::Builder& canvas, std::function<std::string()> text) {
    // The Readout must sit on the tag's own object, since that is where it looks for the ui::Text
    // it fills.
    canvas.Tag("Readout", "", ui::TopBand(180, 64, theme::kMargin)).Object().Add<Readout>(std::move(text));
}

}  // namespace spinwright

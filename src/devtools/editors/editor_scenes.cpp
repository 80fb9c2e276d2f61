/*
 * Builds the scenes of the two profile editors and of the enemy line-up. SetUpEditor wires the
 * widgets both editors share to a ProfileEditor, and each scene then adds its own controls in the
 * deck's last row. The fields only store what is typed; nothing reaches the turned part until a
 * button such as 读取 or 写回 is pressed. The buttons hold plain references to the editor component,
 * which has to outlive them.
 */
#include "art/models/room.h"
#include "devtools/dev_scene.h"
#include "devtools/editors/profile_editor.h"
#include "engine/input/input.h"
#include "framework/shell/game_data.h"

namespace spinwright {
namespace {

// The canvas has room for a quarter of the large picture's size.
constexpr float kPictureScale = 0.25f;

// Calls `changed` with each number typed; a text that is none counts as 0.
ui::InputField& AddNumberField(const ui::Builder& parent, std::string name, std::string placeholder,
                               std::function<void(float)> changed) {
    ui::InputField& field = parent.Input(std::move(name), std::move(placeholder), ui::Center, 6);
    field.changed.Add([changed](const std::string& text) {
        const float number = std::strtof(text.c_str(), nullptr);
        // Negative numbers, NaN and anything from a million up also become 0, which keeps the
        // callers' casts to an integer in range: -3 gives 0, and 2.7 is passed on and cast to 2.
        changed(number >= 0 && number < 1e6f ? number : 0);
    });
    return field;
}

void AddRingFields(const ui::Builder& deck, ProfileEditor& editor) {
    // Shared by the callbacks of both fields, as it must outlive this function.
    const auto ring = std::make_shared<std::size_t>(0);
    AddNumberField(deck, "Ring", "第几圈", [ring](float index) { *ring = static_cast<std::size_t>(index); });
    AddNumberField(deck, "Radius", "新半径", [ring, &editor](float radius) {
        // An index past the table's 51 rows is ignored, so 60 changes nothing, and the radius is
        // capped at the part's own. Only the table changes here.
        if (*ring < editor.GyroInfo.size())
            editor.GyroInfo[*ring].Radius = std::min(radius, editor.GyroCom->Radius);
    });
    AddDeckButton(deck, "ModifyCom", "写回", [&editor] { editor.ModifyGyroCom(); });
}

// Returns the deck, whose last row is left for the editor's own controls.
ui::Builder SetUpEditor(SceneObject& scene, ProfileEditor& editor, const std::string& title, int& id,
                        Vec3 part_at) {
    const ui::Builder canvas =
        SetUpDevScene(
            scene, {title, "输入编号后读取；导出的轮廓会复制到剪贴板", {0.2f, 1.3f, -4.4f}, {0.2f, 0.5f, 0}})
            .canvas;
    editor.w = 2048;
    editor.h = 1024;
    editor.GyroCom = AddStillPart(scene, part_at);

    canvas.Box("Easel", ui::Center(0, 270, 544, 288),
               ui::ShapeStyle::Flat(theme::kMuted.WithAlpha(0.75f), 16));
    editor.rawImage = canvas.Group("Image", ui::Center(0, 270, 1, 1)).Add<ui::RawImage>();
    // Show gives the image the picture's full size, so the large one of 2048 by 1024 takes 512 by
    // 256 here and leaves 16 of the easel free on each side.
    editor.rawImage->Object().SetLocalScale(kPictureScale);
    AddReadout(canvas, [&editor] {
        return editor.ModifyComJson.empty() ? "尚未导出" : editor.ModifyComJson.substr(0, 40) + "…";
    });

    const ui::Builder deck = AddButtonDeck(canvas, 4);
    AddRingFields(deck, editor);
    AddDeckButton(deck, "designMoveUp", "上移", [&editor] { editor.DesignMoveUp(); });
    AddDeckButton(deck, "designMoveDown", "下移", [&editor] { editor.DesignMoveDown(); });
    AddDeckButton(deck, "LargeImage", "大图", [&editor] { editor.CreateImageOrder(); });
    AddNumberField(deck, "IdField", "编号 1", [&id](float number) { id = static_cast<int>(number); });
    AddDeckButton(deck, "LocalCom", "读取", [&editor] { editor.GetLocalGyro(); });
    AddDeckButton(deck, "GetJson", "导出", [&editor] {
        editor.GetModifyJson();
        Input::SetClipboard(editor.ModifyComJson);
    });
    return deck;
}

}  // namespace

void BuildDesignEditorScene(SceneObject& scene) {
    auto& editor = scene.AddChild("EditorDesign").Add<EditorDesign>();
    const ui::Builder deck = SetUpEditor(scene, editor, "图纸编辑", editor.DesignID, {0.2f, 0, 0});
    editor.ComName = deck.Label("ComName", "", ui::Sized(200, 80), theme::kHeading);
}

void BuildGyroEditorScene(SceneObject& scene) {
    auto& editor = scene.AddChild("EditorGyro").Add<EditorGyro>();
    const ui::Builder deck = SetUpEditor(scene, editor, "陀螺编辑", editor.LoadGyroID, {0.75f, 0, 0});
    ui::Button& part = deck.Button("ComType", "上部");
    part.clicked.Add([&editor, &part] {
        // Cycles through 0, 1, 2 and back to 0. The captions are indexed by the same value, so
        // their order has to follow the enum. The choice takes effect at the next 读取.
        const int next = (static_cast<int>(editor.ComType) + 1) % 3;
        editor.ComType = static_cast<AllEnum::GyroComType>(next);
        ui::SetCaption(part, std::array{"上部", "中部", "下部"}[next]);
    });
    AddDeckButton(deck, "BuildGyro", "组装", [&editor] { editor.BuildGyro(); });
}

void BuildEnemyLineUpScene(SceneObject& scene) {
    constexpr float kLast = GameData::EnemyGyroCount;
    const DevScene set =
        SetUpDevScene(scene, {"敌方陀螺", "拖动滑条，从弱到强依次查看", {2, 2, -6}, {2, 0.7f, 0}, false});
    // Enemy n stands at x = n, so a floor centred on kLast / 2 runs from -4 to kLast + 4.
    art::PlankFloor({kLast + 8, 6}).Place(scene, "Floor", {.at = {kLast / 2, 0, 0}});
    scene.AddChild("EditorEnemyGyro").Add<EditorEnemyGyro>();

    SceneObject& camera = set.camera.Object();
    AddReadout(set.canvas, [&camera] { return fmt::format("中间是 {:.0f} 号", camera.Position().x); });
    const ui::SliderOptions range{.min = 1, .max = kLast, .value = 2, .whole_numbers = true};
    set.canvas.BottomBar("Deck", 140)
        .Slider("Pan", ui::Sized(660, 56), range)
        .changed.Add([&camera](float x) {
            // Only x changes, so the slider's value stays the number of the gyro in the middle.
            camera.SetPosition({x, camera.Position().y, camera.Position().z});
        });
}

}  // namespace spinwright

/*
 * Builds four scenes, for a delayed callback, dialogs, a camera effect and the scoring of two
 * outlines. One component per scene does the work in its hooks: the timer and the scoring run once
 * on the first frame, the dialogs answer keys, and the camera effect is set anew each late frame.
 * The builders fill in the references that these hooks use, so they must finish before the first
 * frame.
 */
#include "devtools/demos/service_demos.h"

#include "devtools/dev_scene.h"
#include "engine/core/game_time.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/immediate.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/views/screen.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/gyro_utility.h"
#include "making/gyro/scoring.h"

namespace spinwright {
namespace {

class WaitTimeManagerTest : public Component {
public:
    // Kept so that the readout can ask whether the task is still running.
    TaskHandle waiting;

private:
    void OnFirstFrame() override {
        waiting = WaitTimeManager::WaitTime(5, [] { Log::Info("等待5秒后回调"); });
    }
};

class LoadTest : public Component {
    void OnFrame() override {
        if (Input::KeyWentDown(Key{'a'})) {
            // ShowDialog takes no arguments, so the text and buttons have to be set beforehand.
            CustomDialogDifine::SetInfo("确定销毁陀螺?", "提示", DialogResult::ConfirmAndCancel);
            DialogControl::Instance().ShowDialog();
        }
        if (Input::KeyWentDown(Key{'s'}))
            UIManager::Instance().Open(ResPath::COMMON_UI_RES, UIViewName::UI_AWARD_DISPLAY_VIEW);
    }
};

class ShaderToy : public Component {
public:
    // Null without a shader, which lets the picture pass untouched.
    std::shared_ptr<Material> material() {
        if (!shaderToy) return nullptr;
        // The material is made on first use and kept while the shader stays the same, so switching
        // the effect off and on again does not build another. This relies on Create returning a
        // material that holds this very shader.
        if (!shaderToyMaterial || shaderToyMaterial->shader != shaderToy)
            shaderToyMaterial = Material::Create(shaderToy->Name());
        return shaderToyMaterial;
    }

    std::shared_ptr<Shader> shaderToy;

private:
    void OnCreate() override {
        // Read once at creation, so the size of the processed picture does not follow a later
        // change of the screen.
        horizontalResolution = Screen::Width();
        verticalResolution = Screen::Height();
    }

    void OnLateFrame() override {
        auto& camera = Object().Require<Camera>();
        // Assigned each late frame, null included, so a press of the switch takes effect without
        // further calls.
        camera.after_render = material();
        camera.after_render_size = {horizontalResolution, verticalResolution};
        if (camera.after_render) camera.after_render->Set("u_seconds", static_cast<float>(GameTime::Now()));
    }

    int horizontalResolution = 1920;
    int verticalResolution = 1080;
    std::shared_ptr<Material> shaderToyMaterial;
};

class test : public Component {
public:
    std::string path1 = "/gyro0/gyro_com0.json";
    std::string path2 = "/gyro1/gyro_com1.json";
    Ref<ui::RawImage> Image1, Image2;
    Ref<GenerateGyro> gyro_com1, gyro_com2;

private:
    // One file feeds the model, the texture and the returned profile, so what is seen is also what
    // gets scored. The resource path is relative to Data/GyroBaseData/.
    static PartProfile Show(const std::string& resource, GenerateGyro& part, ui::RawImage& image) {
        const std::string file = Resources::FileOf("Data/GyroBaseData/" + resource);
        part.CreateGyroByInfo(file);
        PartProfile profile = Utility::GyroUtility::Load2Json(file);
        image.SetTexture(Utility::GyroUtility::CreateTexture2D(profile));
        return profile;
    }

    void OnFirstFrame() override {
        const PartProfile first = Show("gyro_temp/" + path1, *gyro_com1, *Image1);
        const PartProfile second = Show("Enemy/gyro_info/" + path2, *gyro_com2, *Image2);
        // Needs both profiles, so it waits until both parts have been shown.
        score = Utility::GyroUtility::Score(first, second);
        Log::Info("{}", score);
    }

    void OnImmediateDraw() override {
        // Zero is the starting value and draws nothing, so the field appears once a score other
        // than zero is set. A score of 0.87654 reads "score = 0.8765".
        if (score != 0) ui::Immediate::TextField({10, 30, 200, 30}, fmt::format("score = {0:.4f}", score));
    }

    double score = 0;
};

}  // namespace

void BuildTimerScene(SceneObject& scene) {
    const ui::Builder canvas = SetUpDevScene(scene, {"定时回调", "五秒之后会写下一行日志"}).canvas;
    auto& timer = scene.AddChild("WaitTimeManagerTest").Add<WaitTimeManagerTest>();
    // Captures the component, not its handle, because the handle is assigned only on the first
    // frame; a copy taken now would never refer to the task.
    AddReadout(canvas, [&timer] { return timer.waiting.IsRunning() ? "等待中" : "已回调"; });
}

void BuildDialogScene(SceneObject& scene) {
    SetUpDevScene(scene, {"弹窗", "按 A 键弹出对话框，按 S 键打开奖励展示"});
    scene.AddChild("LoadTest").Add<LoadTest>();
}

void BuildCameraEffectScene(SceneObject& scene) {
    const DevScene set = SetUpDevScene(scene, {"镜头特效", "画面渲染之后再经过一个着色器"});
    // Has to sit on the camera's own object, where OnLateFrame looks for the Camera.
    auto& effect = set.camera.Object().Add<ShaderToy>();
    effect.shaderToy = Shader::Named("pond");
    // The lambda's pond keeps a share in the shader while shaderToy is null, so the next press can
    // put the same one back.
    AddDeckButton(AddButtonDeck(set.canvas, 1), "Switch", "开 / 关", [&effect, pond = effect.shaderToy] {
        effect.shaderToy = effect.shaderToy ? nullptr : pond;
    });
}

void BuildScoringScene(SceneObject& scene) {
    const ui::Builder canvas =
        SetUpDevScene(scene, {"轮廓评分", "两份轮廓文件的相似度在左上角", {0, 1.3f, -4.4f}, {0, 0.7f, 0}})
            .canvas;
    auto& scoring = scene.AddChild("test").Add<test>();
    // The images and parts are all assigned here because OnFirstFrame dereferences the four of
    // them.
    scoring.Image1 = canvas.Group("Image1", ui::Center(-180, 220, 340, 85)).Add<ui::RawImage>();
    scoring.Image2 = canvas.Group("Image2", ui::Center(180, 220, 340, 85)).Add<ui::RawImage>();
    scoring.gyro_com1 = AddStillPart(scene, {-0.55f, 0, 0});
    scoring.gyro_com2 = AddStillPart(scene, {0.55f, 0, 0});
}

}  // namespace spinwright

/*
 * Builds the login scene and the logo screen over it, and runs both. The scene's manager opens the
 * screen first and shows the 3D workshop a moment later; meanwhile the screen plays its fades as
 * one coroutine, then opens the start screen and closes itself. The logo builder is shared with
 * the start screen.
 */
#include "hub/entry/login_scene.h"

#include "art/materials/effects.h"
#include "art/models/motion.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "art/models/workshop.h"
#include "framework/constants/names.h"
#include "framework/dialogs/busy_views.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/scene_base.h"
#include "making/gyro/generate_manager.h"

namespace spinwright {
namespace {

// Used for the pedestal as well as for the showpiece above it, so that the top stays on its stand
// when the height changes.
constexpr float kStandHeight = 0.4f;

// Starts the login screen, then brings in the showpiece and the camera. BuildLoginScene must set
// both references before the first frame, since ShowWorkshop uses them unchecked.
class LoginSceneManager : public SceneBase {
public:
    Ref<Camera> camera;
    Ref<SceneObject> spindle;

private:
    void OnFirstFrame() override {
        UIManager::Instance().Open(ResPath::LOGIN_UI_RES, UIViewName::UI_LOGIN_VIEW);
        PrefsConfig::SetBool(AllPrefs::CheckVersion, true);
        // The first 3D frame compiles the shaders, so it waits until the curtain is on the screen.
        CallAfter(0.2f, [this] { ShowWorkshop(); });
    }

    void ShowWorkshop() {
        constexpr int kShowpiece = 43;
        // The gyro keeps its local placement, so it takes on the spindle's lean, scale and spin.
        // If there is none, the workshop is still shown, with an empty stand.
        if (SceneObject* gyro = GenerateManager::Instance().GetEnemyByID(kShowpiece))
            gyro->SetParent(spindle.Get(), Keep::LocalPlacement);
        StackCamera(*camera);
    }
};

}  // namespace

void LoginView::OnFirstFrame() {
    Anti_AddictionGo->SetActive(false);
    StartTask(Play());
}

// Animate::Fade returns at once, so each wait has to cover the fade before it. With the default
// times the logo takes 1.5 + 1 + 1 = 3.5 s and the notice 1 + 1.5 + 1 = 3.5 s, so the start screen
// opens after about 7 s.
Task LoginView::Play() {
    auto& logo = LogoGo->Require<ui::CanvasGroup>();
    logo.alpha = 0;
    co_await Seconds{animDelay};
    Animate::Fade(logo, 1, animTime);
    co_await Seconds{animTime};
    Animate::Fade(logo, 0, animTime).SetEase(Ease::InQuad);
    co_await Seconds{animTime};

    auto& notice = Anti_AddictionGo->Require<ui::CanvasGroup>();
    // Made transparent before it is activated, or it would flash up at full strength.
    notice.alpha = 0;
    notice.SetActive(true);
    Animate::Fade(notice, 1, animTime);
    co_await Seconds{animTime + animDelay};
    Animate::Fade(notice, 0, animTime);
    co_await Seconds{animTime};

    // Opened before this screen closes, so that there is no gap between the two.
    UIManager::Instance().Open(ResPath::LOGIN_UI_RES, UIViewName::UI_START_VIEW);
    Close();
}

ui::Builder AddLogo(const ui::Builder& parent, const ui::Place& place) {
    const ui::Builder logo = parent.Group("Logo", place);
    logo.Glow("Shade", ui::Sized(900, 560), theme::kInk.WithAlpha(0.85f));
    logo.Glow("Glow", ui::Center(0, 30, 620, 380), theme::kVermilion.WithAlpha(0.4f));
    logo.Label("Name", "旋匠", ui::Center(0, 36), theme::kBanner.Sized(190));
    const ui::Builder motto = logo.Row("Motto", ui::Center(0, -106, 700, 44), {.gap = 20});
    motto.Icon("Flourish", "flourish", ui::Sized(96, 24));
    motto.Label("Text", "一刀一世界  一旋定乾坤", ui::Center, theme::kAction.Sized(32).Outlined(theme::kInk));
    // The negative x scale mirrors the flourish, which makes the pair symmetrical about the motto.
    motto.Icon("Flourish", "flourish", ui::Sized(96, 24)).Object().SetLocalScale({-1, 1, 1});
    return logo;
}

void BuildLoginView(ui::Builder& screen) {
    auto& view = screen.Add<LoginView>();
    AddNightCurtain(screen);

    const ui::Builder logo = screen.Group("LogoGo");
    view.LogoGo = logo.Object();
    // Transparent from the start, as the logo could otherwise be seen before Play first sets its
    // alpha.
    logo.Add<ui::CanvasGroup>().alpha = 0;
    AddLogo(logo, ui::Center(0, -60, 700, 300));
    AddSpinningTop(logo, ui::Center(0, 210, 240, 240));

    const ui::Builder notice = screen.Column("Anti_AddictionGo", ui::Center(0, 20, 640, 420), {.gap = 22});
    view.Anti_AddictionGo = notice.Object();
    notice.Add<ui::CanvasGroup>();
    notice.Label("Title", "健康游戏忠告", ui::Center, theme::kTitle.Tinted(theme::kGold));
    notice.Divider("Divider", ui::Center);
    for (const char* line : {"抵制不良游戏，拒绝盗版游戏。", "注意自我保护，谨防受骗上当。",
                             "适度游戏益脑，沉迷游戏伤身。", "合理安排时间，享受健康生活。"}) {
        notice.Label("Line", line, ui::Center, theme::kBody.Sized(32));
    }
}

void BuildLoginScene(SceneObject& scene) {
    AddPersistentRoot(scene);
    art::AddWorkshop(scene, {.light = art::StageLight({0, 1.1f, 0}, 2.4f)});
    art::Model stand = art::Rug(1.7f);
    stand.Add(art::Pedestal(0.85f, kStandHeight)).Place(scene, "Stand");

    // The outer turn makes the leaning top wander, as a real one does.
    SceneObject& wander = scene.AddChild("Showpiece", {0, kStandHeight, 0});
    wander.Add<art::Spin>(70);
    SceneObject& spindle = wander.AddChild("Spindle");
    // The lean belongs on the inner object: the outer spin then carries the tilted axis round,
    // while the spindle's own spin turns the top about that axis.
    spindle.SetLocalEuler({0, 0, 7});
    spindle.SetLocalScale(1.7f);
    spindle.Add<art::Spin>(420);
    art::AddGlints(scene.AddChild("Glints", {0, 1.3f, 0}), {1.1f, 0.9f, 0.8f});

    auto& manager = scene.AddChild("LoginSceneManager").Add<LoginSceneManager>();
    manager.camera = AddSceneCamera(scene, "LoginCamera", {0, 3.2f, -5.9f}, {0, 1.55f, 0}, 52);
    manager.spindle = spindle;
}

}  // namespace spinwright

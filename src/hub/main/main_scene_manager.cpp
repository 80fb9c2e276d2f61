/*
 * Runs the hub: it opens the screens, shows the models' hints in turn, and leads from a tap to the
 * next scene. A tap on a model and a key broadcast by a tab both end in Enter, which closes the
 * views, starts the camera's glide and sets two timers, one for the performance and one for
 * LoadNextScene. Models are found by name, which must equal a destination's key. The flag
 * GameData::CanOperation gates the carousel and the taps.
 */
#include "hub/main/main_scene_manager.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "framework/ads/ad_manager.h"
#include "framework/core/event_center.h"
#include "framework/core/wait_time_manager.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/game_data.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "framework/views/screen.h"
#include "hub/main/destinations.h"
#include "hub/tutorial/novice_guide_view.h"
#include "platform/log.h"

namespace spinwright {
namespace {

void OpenHubView(const char* name) {
    UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, name);
}

// Clearing the flag alone would leave the overlay on the screen, so it is destroyed too.
void AbandonTutorial() {
    GuideConst::IsGuide = false;
    if (auto* overlay =
            UIManager::Instance().FindView(ResPath::GUIDE_UI_RES, UIViewName::UI_NOVICE_GUIDE_VIEW))
        overlay->Destroy();
}

}  // namespace

void MainSceneManager::OnSceneCreate() {
    closeUpView = CurrentCamera->Object().Require<CloseUpView>();
    AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_OPENBOX());
    EventCenter::AddListener(EventCode::WAIT_LOADING_SCENE, this, &MainSceneManager::ButtonClickIntoScene);
}

void MainSceneManager::OnSceneDestroy() {
    EventCenter::RemoveListener(EventCode::WAIT_LOADING_SCENE, this, &MainSceneManager::ButtonClickIntoScene);
}

void MainSceneManager::OnFirstFrame() {
    GameData::CanOperation = true;
    PlayCarousel();
    StackCamera(*CurrentCamera);
    // A bar that already exists may still have a tab lit and locked; this frees it before the bar
    // is opened.
    EventCenter::Broadcast(EventCode::RESET_BOTTOM_BAR_VIEW);
    UIManager::Instance().Open(ResPath::COMMON_UI_RES, UIViewName::UI_BOTTOMBAR_VIEW);
    OpenHubView(UIViewName::UI_TOPBAR_VIEW);
    OpenHubView(UIViewName::UI_MAIN_VIEW);
    if (const auto overlay = NoviceGuideView::_instance(); overlay && GuideConst::IsGuide)
        overlay->ResumeInHub();
    // The notices greet a login once, in a hub that asks nothing else of the player. The story leads to the
    // tutorial's offer, whose answer reloads the hub or starts the tutorial, and either would take the board
    // away before the player had closed it; they wait for the hub after that.
    if (PrefsConfig::GetBool(AllPrefs::ShowStoryView, true)) {
        // FirstLogin stays untouched on this path, so the notices are still due at a later visit.
        OpenHubView(UIViewName::UI_STORY_VIEW);
    } else if (!GuideConst::IsGuide && PrefsConfig::GetBool(AllPrefs::FirstLogin, true)) {
        if (PrefsConfig::GetBool(AllPrefs::AutoShowNoticeBoardView, true))
            OpenHubView(UIViewName::UI_NOTICE_BOARD_VIEW);
        // Cleared even when the player has turned the automatic board off, so the greeting is
        // spent either way.
        PrefsConfig::SetBool(AllPrefs::FirstLogin, false);
    }
}

void MainSceneManager::OnFrame() {
    if (Input::KeyWentDown(Key{'p'})) AbandonTutorial();
    if (!GameData::CanOperation) return;
    CarouselAnim();
    const Pointer& pointer = Input::GetPointer();
    // A press on a widget records no model, so letting go over a model afterwards does nothing.
    if (pointer.went_down && !ui::IsPointerOverWidget()) {
        if (const SceneObject* model = ModelUnderPointer()) SelectModelName = model->Name();
    }
    if (pointer.went_up) ClickModel();
}

// Tests just the collider that the ray reports, so an untagged object that is hit yields null.
SceneObject* MainSceneManager::ModelUnderPointer() const {
    const auto hit = Physics::Raycast(CurrentCamera->ScreenPointToRay(Input::GetPointer().position));
    return hit && hit->Object().Tag() == GameTags::CLICKABLE ? &hit->Object() : nullptr;
}

void MainSceneManager::ClickModel() {
    // Takes the name and clears it, so each press counts once. A tap needs press and release on
    // the same model: pressing on the lathe and letting go over the shop gives two different names
    // and is ignored.
    const std::string pressed = std::exchange(SelectModelName, "");
    SceneObject* model = ModelUnderPointer();
    if (!model || model->Name() != pressed) return;
    // Stopped before the labels are hidden, or the carousel could show one again.
    StopCarousel();
    SwitchCarousel(-1);
    GameData::CanOperation = false;
    Enter(*model);
}

void MainSceneManager::ButtonClickIntoScene(const std::string& key) {
    SceneObject* model = GetShowModle(key);
    if (!model) return Log::Error("targetGo is null");
    Enter(*model);
}

SceneObject* MainSceneManager::GetShowModle(const std::string& key) const {
    const auto found =
        std::ranges::find(ClickModleArray, key, [](const auto& model) { return model->Name(); });
    return found == ClickModleArray.end() ? nullptr : found->Get();
}

// Both waits start now. With the defaults the performance begins after 0.5 seconds and the scene
// is loaded after 2.5, which leaves 2 seconds to watch it.
void MainSceneManager::Enter(SceneObject& model) {
    UIManager::Instance().CloseAllView(false);
    closeUpView->Play(&model.Child("Axis"));
    WaitTimeManager::WaitTime(WaitPlayAnimTime, [anim = model.Require<ClickAbleModel>().anim] {
        if (anim) anim->SetTrigger("into");
    });
    // The scene may be gone when the time is up, so the manager is held by a checked reference and
    // the key as a copy.
    WaitTimeManager::WaitTime(WaitLoadSceneTime, [self = Ref<MainSceneManager>(this), key = model.Name()] {
        if (self) self->LoadNextScene(key);
    });
}

void MainSceneManager::LoadNextScene(const std::string& key) {
    // Has to return before the loop, because this destination has no scene and a null name would
    // be passed on.
    if (key == kRanks.key) return OpenHubView(UIViewName::UI_RANK_VIEW);
    for (const Destination* destination : kDestinations) {
        if (key == destination->key) KSceneManager::Instance().AsynLoadScene(destination->scene);
    }
}

// The full cycle timer lets the first run begin at once, and the half-filled label timer brings
// the first label after about 5 seconds instead of 10.
void MainSceneManager::PlayCarousel() {
    Carousel_IsOn = false;
    Carousel_Cycle_IsOn = true;
    Carousel_Index = 0;
    Carousel_Cycle_Timer = Carousel_Cycle_Time;
    Carousel_Timer = Carousel_Time / 2;
}

void MainSceneManager::CarouselAnim() {
    // The pause is counted only between runs, as the timer stands still while labels show.
    if (Carousel_Cycle_IsOn && (Carousel_Cycle_Timer += GameTime::Delta()) > Carousel_Cycle_Time) {
        Carousel_Cycle_IsOn = false;
        Carousel_IsOn = true;
        Carousel_Cycle_Timer -= Carousel_Cycle_Time;
        Log::Info("开始轮播动画");
    }
    if (!Carousel_IsOn || (Carousel_Timer += GameTime::Delta()) <= Carousel_Time) return;
    if (Carousel_Index < std::ssize(ClickModleArray)) {
        SwitchCarousel(Carousel_Index++);
        // Subtracting keeps the overshoot of a late frame, so the labels do not drift.
        Carousel_Timer -= Carousel_Time;
    } else {
        // With six models this comes 10 seconds after the last label. The label timer stays full,
        // so the first label of the next run appears as soon as the 60-second pause ends.
        SwitchCarousel(-1);
        Carousel_Cycle_IsOn = true;
        Carousel_IsOn = false;
        Carousel_Index = 0;
    }
}

void MainSceneManager::SwitchCarousel(int index) {
    // No position equals -1, so that index turns every label off.
    for (int i = 0; const auto& model : ClickModleArray) model->Child("info").SetActive(i++ == index);
    if (index >= 0) Log::Info("轮播下一个动画");
}

void MainSceneManager::DoubleClick(const std::function<void()>& action) const {
    const Pointer& pointer = Input::GetPointer();
    if (pointer.went_down && pointer.tap_count == 2 && Input::TouchCount() == 1 &&
        Physics::Raycast(CurrentCamera->ScreenPointToRay(pointer.position))) {
        action();
    }
}

}  // namespace spinwright

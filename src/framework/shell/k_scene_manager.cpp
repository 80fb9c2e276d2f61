#include "framework/shell/k_scene_manager.h"

#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "framework/core/event_center.h"
#include "framework/core/seams.h"
#include "framework/core/wait_time_manager.h"
#include "framework/views/ui_manager.h"
#include "platform/device.h"

namespace spinwright {
namespace {

// The new scene takes its first frames behind the loading view.
constexpr float kSettleSeconds = 0.4f;

}  // namespace

void KSceneManager::AsynLoadScene(const std::string& scene) {
    LeaveScene(scene);
    if (!scene.empty()) StartTask(LoadSceneAsync(scene));
}

void KSceneManager::LoadScene(const std::string& scene) {
    LeaveScene(scene);
    if (!scene.empty()) Scenes::Load(scene);
}

const std::string& KSceneManager::CurrentScene() const {
    return Scenes::Current();
}

void KSceneManager::LeaveScene(const std::string& next) {
    m_nextScene = next;
    // The stores deal with a disk that refuses the save. Whatever else goes wrong in it must not trap
    // the player in the scene either.
    try {
        Seams::Get().save_stores();
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
    DisposeRes();
    WaitTimeManager::StopAllCoroutines();
    // An earlier switch would close the loading view of this one.
    StopAllTasks();
}

void KSceneManager::DisposeRes() {
    // The tutorial's overlay has to survive the switch.
    UIManager::Instance().CloseAllView(!GuideConst::IsGuide);
    for (const auto& release : Seams::Get().release_steps) release();
    // What the last scene used stays for one more, since the player mostly goes back and forth.
    Resources::Age();
}

Task KSceneManager::LoadSceneAsync(std::string scene) {
    // Started first: a name that is no scene must not leave the loading view up for good.
    const auto loading = Scenes::LoadAsync(scene);
    loading->allow_activation = false;
    UIManager::Instance().Open(AssetsPath::ResPath::COMMON_UI_RES,
                               AssetsName::UIViewName::UI_ASYNLOADING_VIEW);
    for (bool ready = false; !ready;) {
        ready = loading->progress >= Scenes::Loading::kReady;
        EventCenter::Broadcast(EventCode::UPDATE_ASYNLOADING);
        co_await NextFrame{};
    }
    loading->allow_activation = true;
    // Halfway through, the new scene has had its first frames and the view is still up: a frame to spare.
    co_await Seconds{kSettleSeconds / 2};
    render::ReadyFirstUses();
    co_await Seconds{kSettleSeconds / 2};
    // By now the last scene is gone too.
    platform::ReturnFreeMemory();
    UIManager::Instance().Close(AssetsPath::ResPath::COMMON_UI_RES,
                                AssetsName::UIViewName::UI_ASYNLOADING_VIEW);
}

}  // namespace spinwright

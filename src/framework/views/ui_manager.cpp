/*
 * Creates views from prefabs, caches them by path and switches them on and off. Open goes through
 * GetView, which looks in the cache before instantiating, and then ShowView, which places the view
 * on its layer and activates it. Closing a single view merely deactivates it, so the next Open
 * finds the same object with its state. Destruction happens in CloseAllView when clearing is asked
 * for.
 */
#include "framework/views/ui_manager.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "framework/resources/res_manager.h"
#include "framework/views/view_base.h"

namespace spinwright {

void ViewClass::Close() {
    UIManager::Instance().CloseView(&Object());
}

SceneObject* UIManager::FindView(const std::string& folder, const std::string& name) const {
    const auto cached = viewDict.find(folder + "/" + name);
    // A cached Ref whose object has been destroyed gives null, so GetView makes a new view and
    // overwrites the entry.
    return cached == viewDict.end() ? nullptr : cached->second.Get();
}

SceneObject* UIManager::GetView(const std::string& folder, const std::string& name, bool cache) {
    const std::string path = folder + "/" + name;
    if (SceneObject* cached = FindView(folder, name)) {
        Log::Info("从缓存中读取的:{0}", path);
        return cached;
    }
    const auto source = ResManager::Instance().GetPrefab(path);
    if (!source) {
        Log::Error("从资源管理器获取失败:{0}", path);
        return nullptr;
    }
    SceneObject& view = Instantiate(*source, {.parent = mainCanvas.Get()});
    // An uncached view is out of reach of Close by path, CloseAllView and CloseOtherView; the
    // caller has to keep the pointer.
    if (cache) viewDict[path] = view;
    Log::Info("从资源管理器中读取的:{0}", path);
    return &view;
}

bool UIManager::ShowView(SceneObject* view) {
    if (!view) return false;
    const auto* screen = view->Get<ViewClass>();
    if (!screen) {
        Log::Error("{0} UI上并未挂载 ViewClass基类", view->Name());
        return false;
    }
    view->SetParent(mainCanvas.Get());
    // The parent and rotation are set again at each showing, in case the view was moved or turned
    // meanwhile.
    view->SetLocalRotation(kNoRotation);
    // Within a layer, the view that appeared last lies on top.
    if (!view->IsActive()) view->SetSiblingIndex(static_cast<int>(mainCanvas->Children().size()));
    // The sorting order is in place before activation, so the view does not appear on the wrong
    // layer.
    m_LayerManager.AddViewToLayer(*view, screen->m_UILayer);
    view->SetActive(true);
    return true;
}

bool UIManager::CloseView(SceneObject* view) {
    // The view stays on its layer's list; AddViewToLayer copes with that when it is shown again.
    if (view) view->SetActive(false);
    return true;
}

SceneObject* UIManager::Open(const std::string& folder, const std::string& name) {
    SceneObject* view = GetView(folder, name);
    // The result of ShowView is dropped, so an object without a ViewClass is returned although it
    // was not shown.
    ShowView(view);
    return view;
}

void UIManager::Close(const std::string& folder, const std::string& name) {
    CloseView(FindView(folder, name));
}

bool UIManager::CloseAllView(bool clear) {
    CloseOtherView(nullptr);
    if (!clear) return true;
    // Hiding came first, so the disable hooks ran while the views still existed. The cache is
    // emptied before the first view is destroyed, so nothing can look up a half-cleared entry.
    for (const auto& [path, view] : std::exchange(viewDict, {})) {
        if (view) view->Destroy();
    }
    return true;
}

void UIManager::CloseOtherView(const SceneObject* spared) {
    // Some views open another when they are hidden, so this goes round until none shows.
    constexpr int kMostRounds = 8;
    bool closed_any = true;
    // The limit ends the loop when two views keep opening each other.
    for (int round = 0; closed_any && round < kMostRounds; ++round) {
        closed_any = false;
        // The copy keeps the iteration valid when a hook creates a view and so adds to viewDict.
        for (const auto& [path, view] : std::map(viewDict)) {
            if (!view || !view->IsActive() || view.Get() == spared) continue;
            view->SetActive(false);
            closed_any = true;
        }
    }
}

void UIManager::SwitchScreenOrientation(ScreenOrientation orientation) {
    const bool portrait = orientation == ScreenOrientation::Portrait;
    Log::Info("变换屏幕 {}", portrait ? "Portrait" : "Landscape");
    // A desktop window cannot be turned, so all that changes is the canvas's scale.
    const Vec2 screen = Screen::Size();
    // Nothing changes if the window already has the wanted shape. A 1920 by 1080 window asked for
    // portrait goes on, and gets a reference of 1080 by 1920 matched by width.
    if (portrait ? screen.x <= screen.y : screen.y <= screen.x) return;
    auto& scaler = Object().Parent()->Require<ui::CanvasScaler>();
    scaler.reference_resolution = {screen.y, screen.x};
    scaler.match_width_or_height = portrait ? 0 : 1;
}

void UIManager::OnDestroy() {
    m_LayerManager.CloseAllView();
    viewDict.clear();
}

}  // namespace spinwright

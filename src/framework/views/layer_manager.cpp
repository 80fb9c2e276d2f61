/*
 * Keeps one list of shown views per layer. Adding a view records it and sets its canvas order; the
 * closing methods deactivate views and drop them from the lists. Views are held by Ref, so an
 * entry can turn null once its object is destroyed, and code that walks the lists has to expect
 * that.
 */
#include "framework/views/layer_manager.h"

#include "engine/ui/canvas.h"
#include "framework/views/view_base.h"
#include "platform/log.h"

namespace spinwright {

LayerManager::LayerManager() {
    using enum AllEnum::UILayerType;
    for (const Layer layer :
         {UI_DefaultLayer, UI_Background, UI_Normal, UI_OverView, UI_GuideView, UI_ToastView}) {
        // Indexing creates the empty list. GetListOfLayer never adds one, so a new layer has to be
        // named here or its views are rejected.
        lists_[layer];
    }
}

void LayerManager::AddViewToLayer(SceneObject& view, Layer layer) {
    ViewList* list = GetListOfLayer(layer);
    if (!list) {
        Log::Error("{0} 列表为空 ", static_cast<int>(layer));
        return;
    }
    // Every toast is a view of its own, so the dead have to go.
    std::erase(*list, nullptr);
    // A view shown again without having been taken off its list stays listed once.
    if (std::ranges::count(*list, Ref(view)) == 0) list->emplace_back(view);
    SetViewLayer(view, layer);
}

void LayerManager::SetViewLayer(SceneObject& view, Layer layer) {
    // The enumeration's number is itself the sorting order, so renumbering the layers restacks the
    // views.
    view.GetOrAdd<ui::Canvas>().SetSortingOrder(static_cast<int>(layer));
}

LayerManager::ViewList* LayerManager::GetListOfLayer(Layer layer) {
    const auto found = lists_.find(layer);
    return found == lists_.end() ? nullptr : &found->second;
}

LayerManager::ViewList LayerManager::GetAllList() const {
    ViewList all;
    for (const auto& [layer, list] : lists_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void LayerManager::CloseAllView() {
    for (auto& [layer, list] : lists_) ClearOtherOfList(list, nullptr);
}

void LayerManager::CloseAllViewFromLayer(Layer layer) {
    if (ViewList* list = GetListOfLayer(layer)) ClearOtherOfList(*list, nullptr);
}

bool LayerManager::CloseViewFromLayer(SceneObject& view, Layer layer) {
    // Hiding comes first and does not depend on the layer, so a view is hidden even if its layer
    // has no list.
    view.SetActive(false);
    if (ViewList* list = GetListOfLayer(layer)) std::erase(*list, Ref(view));
    return true;
}

bool LayerManager::CloseViewFromLayer(SceneObject& view) {
    // The layer is read from the view's ViewClass; without one the view stays as it is and the
    // result is false.
    if (const auto* screen = view.Get<ViewClass>()) return CloseViewFromLayer(view, screen->m_UILayer);
    Log::Error("CloseView {0} Filled,Check is have ViewClass components", view.Name());
    return false;
}

// Hides the listed views except the spared one; null spares none. The list is emptied before the
// hooks run, so a view that a hook adds to it stays listed and is not hidden by this pass.
void LayerManager::ClearOtherOfList(ViewList& list, const SceneObject* spared) {
    // A view's disable hook may show another, which changes the list.
    for (const auto& view : std::exchange(list, {})) {
        if (!view) continue;
        if (view.Get() == spared) {
            list.push_back(view);
        } else {
            view->SetActive(false);
        }
    }
}

}  // namespace spinwright

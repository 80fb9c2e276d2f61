#pragma once

#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

// Records which views have been shown on each layer, and gives a view its layer's sorting order.
class LayerManager {
public:
    using Layer = AllEnum::UILayerType;
    using ViewList = std::vector<Ref<SceneObject>>;

    LayerManager();

    void AddViewToLayer(SceneObject& view, Layer layer);
    void SetViewLayer(SceneObject& view, Layer layer);
    // Null for a value that is no layer.
    ViewList* GetListOfLayer(Layer layer);
    // From the lowest layer to the highest.
    ViewList GetAllList() const;

    // These hide views and take them off their lists.
    void CloseAllView();
    void CloseAllViewFromLayer(Layer layer);
    bool CloseViewFromLayer(SceneObject& view, Layer layer);
    bool CloseViewFromLayer(SceneObject& view);
    void ClearOtherOfList(ViewList& list, const SceneObject* spared);

private:
    std::map<Layer, ViewList> lists_;
};

}  // namespace spinwright

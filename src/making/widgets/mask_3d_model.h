#pragma once

#include "engine/scene/scene_object.h"
#include "framework/constants/names.h"

namespace spinwright {

// A trigger volume that shows the models of the list cells inside it, and hides them as they leave.
class Mask3DModel : public Component {
public:
    // Acts on a cell that is tagged as one and has a model under its "icon".
    static void HideOrShow(const SceneObject& cell, bool show) {
        SceneObject* icon = cell.Tag() == GameTags::UI_ITEM ? cell.Find("icon") : nullptr;
        if (icon && !icon->Children().empty()) icon->SetActive(show);
    }

    // Hides them inside instead.
    bool against = false;

private:
    void OnTriggerEnter(SceneObject& other) override { HideOrShow(other, !against); }
    void OnTriggerExit(SceneObject& other) override { HideOrShow(other, against); }
};

// A trigger volume that hides the models of the cells that enter it.
class ReMask3DModel : public Component {
    void OnTriggerEnter(SceneObject& other) override { Mask3DModel::HideOrShow(other, false); }
};

}  // namespace spinwright

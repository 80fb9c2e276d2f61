#pragma once

#include "art/kit/builder.h"
#include "data/tables/rows.h"

namespace spinwright {

// The pop-up that describes one thing on offer. A tap anywhere hides it.
struct PropDialog {
    // Adds the hidden child "DialogPanel", over what the screen has so far.
    static PropDialog Build(const ui::Builder& screen);

    // Shows it with both pictures empty, for the caller to fill one.
    void Show(const std::string& name, const std::string& introduction, AllEnum::RarityType rarity) const;
    void Show(const PropInfoBase& prop) const { Show(prop.Name, prop.Introduce, prop.RarityType()); }
    void Hide() const;

    Ref<SceneObject> DialogPanel;
    Ref<ui::Image> DilogBgIcon, PropRawImage, PropImage;
    Ref<ui::Text> PropNameText, IntroduceText, propCountText;
};

}  // namespace spinwright

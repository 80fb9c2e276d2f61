#pragma once

#include "engine/animation/animation.h"
#include "engine/ui/shape.h"

// The kit's small components, and what a controller does to its widgets.
namespace spinwright::ui {

// The frame of a list cell or a slot.
class CellFrame final : public Widget {
public:
    // Colours the edge and, faintly, the fill: a rarity's colour, say.
    void SetAccent(Color color) const;
    // Shows or hides the child "bg", the highlight.
    void SetSelected(bool selected) const;
};

// Makes its object spring up each time it is shown.
class PopIn final : public Component {
protected:
    void OnEnable() override;
};

// Draws the object growing from that scale to its own; its buttons take presses where they come to rest.
Animation SpringUp(SceneObject& object, float from, float seconds);

// Sets the label of a button, tab, chip or cell: its child "Text".
void SetCaption(const Component& widget, std::string text);

// "coin" is the icon "Sprite/Icon/coin"; a name with a slash is a resource path already.
std::string IconPath(const std::string& icon);

// Puts a model in the middle of a slot in place of what it held, scaled to fit however it spins, and leaning
// towards the player by `tilt` degrees.
void ShowModel(SceneObject& slot, SceneObject& model, float tilt = 15);

}  // namespace spinwright::ui

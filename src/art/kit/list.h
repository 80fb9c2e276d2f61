#pragma once

#include "art/theme.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace spinwright::ui {

class Builder;
using Content = std::function<void(Builder&)>;

// A scrolling list of copies of one cell. Its object is the mask; the cells go under the child "Content".
class List final : public Widget {
public:
    // Sets the recipe that runs for each cell, long after the screen's own has returned: a lambda must not
    // capture by reference.
    List& Cell(std::string name, Content recipe);
    // A note that shows by itself while no cell is active.
    List& EmptyNote(std::string text);

    SceneObject& AddCell();
    // Hides the cells at once, destroys them and goes back to the top.
    void Clear();

    const Template& CellTemplate() const { return cell_; }
    SceneObject& CellParent() const { return Scroll().Content().Object(); }
    ScrollView& Scroll() const { return Object().Require<ScrollView>(); }

protected:
    void OnLateFrame() override;

private:
    friend class Builder;

    Template cell_;
    Vec2 cell_size_{0, theme::kTouchSize};
    Ref<SceneObject> empty_note_;
};

}  // namespace spinwright::ui

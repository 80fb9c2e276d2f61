#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/vertex_builder.h"

namespace spinwright::ui {

// Something that a canvas draws: by itself a rectangle of one colour. An object shows one graphic, under
// those of its children. Disabling the component hides it and leaves the children.
class Graphic : public Widget {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // A hit target catches the pointer, for the nearest handler on or above it.
    bool IsHitTarget() const { return hit_target_; }
    void SetHitTarget(bool hit_target) { hit_target_ = hit_target; }

    // Called each time it is drawn, with an empty builder.
    virtual void OnPopulateMesh(VertexBuilder& mesh);
    // Called when it has left or entered the visible part of a mask.
    virtual void OnCullingChanged() {}

    bool IsCulled() const { return culled_; }
    // The toolkit's own call.
    void SetCulled(bool culled);

private:
    Color color_;
    bool hit_target_ = true;
    bool culled_ = false;
};

// A component with this interface narrows down where its object can be hit.
class HitFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screen_point) = 0;

protected:
    ~HitFilter() = default;
};

}  // namespace spinwright::ui

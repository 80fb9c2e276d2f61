#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"

namespace spinwright::ui {

// Where a rectangle lies in its parent's. Anchors and pivot run from 0 at the bottom left to 1 at the top
// right; lengths are canvas units.
struct Anchoring {
    Vec2 anchor_min{0.5f};
    Vec2 anchor_max{0.5f};
    Vec2 pivot{0.5f};
    // From the same relative point between the anchors to the pivot.
    Vec2 position{0};
    // Added to the distance between the anchors.
    Vec2 size{0};

    bool operator==(const Anchoring&) const = default;
    bool IsStretched(int axis) const { return anchor_min[axis] != anchor_max[axis]; }
    // The point of the parent that `position` starts from.
    Vec2 OriginIn(const Box2& parent) const {
        return parent.min + parent.Size() * glm::mix(anchor_min, anchor_max, pivot);
    }
};

inline const Anchoring kStretched{.anchor_min = Vec2(0), .anchor_max = Vec2(1)};

// The rectangle of a widget. It keeps its object's origin on the pivot; whoever moves the object moves
// the rectangle.
class Rect final : public Component {
public:
    // The object's rectangle. One that has none gets one that fills its parent.
    static Rect& Of(SceneObject& object);

    const Anchoring& GetAnchoring();
    void SetAnchoring(const Anchoring& anchoring);
    Vec2 AnchoredPosition() { return GetAnchoring().position; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    // Sets the width (axis 0) or the height (1), unless the anchors stretch it.
    void FitLength(int axis, float length);
    // In the object's own space, where the pivot is the origin.
    Box2 Box() const;

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners();
    // The box around it on the screen, whatever hides it.
    Box2 ScreenBox();
    Vec2 ToScreen(Vec2 local_point);
    Vec2 FromScreen(Vec2 screen_point);
    bool ContainsScreenPoint(Vec2 screen_point) { return Box().Contains(FromScreen(screen_point)); }

    // The toolkit's own calls, for walks that already know the parent's box.
    Box2 BoxIn(const Box2& parent) const;
    void SettleIn(const Box2& parent);

private:
    Box2 ParentBox() const;
    void SettleWithAncestors();
    Mat4 LocalToScreen();

    Anchoring anchoring_ = kStretched;
    // The local position last given to the object, which tells when someone else has moved it.
    std::optional<Vec2> placed_at_;
};

// The box around a rectangle after it has been transformed.
Box2 Transformed(const Box2& box, const Mat4& matrix);

// A component that works on its object's rectangle.
class Widget : public Component {
public:
    Rect& GetRect() const { return Rect::Of(Object()); }
    // Switches the whole object on or off.
    void SetActive(bool active) const { Object().SetActive(active); }
};

}  // namespace spinwright::ui

#pragma once

#include "art/theme.h"
#include "engine/ui/rect.h"

// The words for where a widget goes in its parent, in canvas units. The canvas is 750 wide and at least
// 1333 high, so hang things from the edge they belong to.
namespace spinwright::ui {

struct Place {
    Vec2 anchor_min{0.5f};
    Vec2 anchor_max{0.5f};
    // The point of the widget that `position` places.
    Vec2 edge{0.5f};
    Vec2 position{0};
    // A length of 0 that is not stretched leaves the widget its natural one.
    Vec2 size{0};

    bool IsNatural(int axis) const { return size[axis] == 0 && anchor_min[axis] == anchor_max[axis]; }
    // The pivot is the middle, or `edge` along an axis that has no length yet and will grow from there.
    Anchoring Resolve(Vec2 natural_size = Vec2(0)) const;
};

// The whole parent less these insets: Fill{.top = 160}.
struct Fill {
    float left = 0, right = 0, top = 0, bottom = 0;

    operator Place() const;
};

inline Fill Inset(float x, float y) {
    return {x, x, y, y};
}
inline Fill Inset(float all) {
    return Inset(all, all);
}

// A corner, the middle of a side or the centre. Bare, it keeps the theme's margin from the edges.
struct Spot {
    float anchor_x, anchor_y;

    // Distances go inwards from the edges it touches; along a centred axis they go right and up.
    Place operator()(float x, float y, float width = 0, float height = 0) const;
    operator Place() const;
};

inline constexpr Spot TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Spot Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Spot BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

// Strips along one side, `distance` from it and `inset` short of the parent at both ends.
Place TopBand(float distance, float height, float inset = 0);
Place BottomBand(float distance, float height, float inset = 0);
Place LeftBand(float distance, float width, float inset = 0);
Place RightBand(float distance, float width, float inset = 0);

// Centred; this is all that a child of a row, a column or a grid needs.
inline Place Sized(float width, float height) {
    return Center(0, 0, width, height);
}

}  // namespace spinwright::ui

/*
 * Turns the short words for placement into anchors, positions and sizes. Spots, bands and fills
 * all become a Place, and Resolve makes that into an Anchoring, moving the pivot to the middle
 * wherever the length is known.
 */
#include "art/kit/place.h"

namespace spinwright::ui {
namespace {

// A strip that runs along `axis`, at the low (0) or high (1) end of the other.
Place Band(int axis, float side, float distance, float thickness, float inset) {
    Place place =
        axis == 0 ? Spot{0.5f, side}(0, distance, 0, thickness) : Spot{side, 0.5f}(distance, 0, thickness, 0);
    // Stretches the strip along its axis, where a size is relative to the parent: an inset of 5 in
    // a parent 300 wide gives 290.
    place.anchor_min[axis] = 0;
    place.anchor_max[axis] = 1;
    place.size[axis] = -2 * inset;
    return place;
}

}  // namespace

Anchoring Place::Resolve(Vec2 natural_size) const {
    Anchoring anchoring{anchor_min, anchor_max, edge, position, size};
    for (int axis = 0; axis < 2; ++axis) {
        if (IsNatural(axis)) anchoring.size[axis] = natural_size[axis];
        // A length still at 0 keeps its pivot at the edge, so that it grows away from there.
        if (anchoring.size[axis] == 0) continue;
        anchoring.pivot[axis] = 0.5f;
        // Moves the position from the edge to the middle. For an edge of 1, a position of -10 and
        // a size of 40, the middle lands at -30.
        anchoring.position[axis] += (0.5f - edge[axis]) * anchoring.size[axis];
    }
    return anchoring;
}

Fill::operator Place() const {
    // Unequal insets shift the middle by half their difference: 60 on the left and 18 on the right
    // make it 78 narrower and 21 further right.
    return {.anchor_min = Vec2(0),
            .anchor_max = Vec2(1),
            .position = Vec2(left - right, bottom - top) * 0.5f,
            .size = -Vec2(left + right, bottom + top)};
}

Place Spot::operator()(float x, float y, float width, float height) const {
    const Vec2 anchor{anchor_x, anchor_y};
    return {anchor, anchor, anchor, {anchor_x == 1 ? -x : x, anchor_y == 1 ? -y : y}, {width, height}};
}

Spot::operator Place() const {
    return (*this)(anchor_x == 0.5f ? 0 : theme::kMargin, anchor_y == 0.5f ? 0 : theme::kMargin);
}

Place TopBand(float distance, float height, float inset) {
    return Band(0, 1, distance, height, inset);
}

Place BottomBand(float distance, float height, float inset) {
    return Band(0, 0, distance, height, inset);
}

Place LeftBand(float distance, float width, float inset) {
    return Band(1, 0, distance, width, inset);
}

Place RightBand(float distance, float width, float inset) {
    return Band(1, 1, distance, width, inset);
}

}  // namespace spinwright::ui

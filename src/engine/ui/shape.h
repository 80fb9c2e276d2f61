#pragma once

#include "engine/ui/graphic.h"

namespace spinwright::ui {

// A radius that makes a circle or a pill of any rectangle.
inline constexpr float kRound = 10000;

struct ShapeStyle {
    float radius = 0;
    // The fill runs from one to the other.
    Color top = kClear;
    Color bottom = kClear;
    float edge_width = 0;
    Color edge = kClear;
    // How much darker the edge is at the bottom, from 0 to 1.
    float edge_shade = 0;
    // The strength of the sheen on the upper half.
    float gloss = 0;
    // A light shadow without a drop is a glow.
    Color shadow = kClear;
    float shadow_blur = 0;
    float shadow_drop = 0;

    static constexpr ShapeStyle Flat(Color color, float radius = 0) { return {radius, color, color}; }
    static constexpr ShapeStyle Outline(Color color, float width, float radius = 0) {
        return {.radius = radius, .edge_width = width, .edge = color};
    }
    constexpr ShapeStyle Rounded(float new_radius) const {
        ShapeStyle style = *this;
        style.radius = new_radius;
        return style;
    }
};

// A rounded rectangle with a gradient, an edge and a soft shadow, sharp at any size. The graphic's colour
// tints all of it.
class Shape final : public Graphic {
public:
    explicit Shape(const ShapeStyle& initial = ShapeStyle::Flat(kWhite)) : style(initial) {}

    void OnPopulateMesh(VertexBuilder& mesh) override;

    ShapeStyle style;
};

void PaintShape(VertexBuilder& mesh, const Box2& box, const ShapeStyle& style, Color tint = kWhite);

}  // namespace spinwright::ui

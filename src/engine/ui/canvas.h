#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace spinwright::ui {

inline constexpr float kUnitsPerWorldUnit = 50;

// A tree of widgets. The topmost canvas of a tree covers the screen; one inside it can lift its part of
// the tree to a sorting order of its own.
class Canvas final : public Widget {
public:
    Canvas() = default;
    explicit Canvas(int sorting_order) : sorting_order_(sorting_order) {}

    // The topmost canvas on or above the object, or null.
    static Canvas* RootOf(const SceneObject& object);

    // Higher orders lie on top, and equal ones in tree order. Without one a canvas sorts with its parent.
    std::optional<int> SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(std::optional<int> order) { sorting_order_ = order; }

    // For a topmost canvas: screen pixels to a canvas unit, and the matrix from the world to screen points.
    float Scale() const;
    Mat4 WorldToScreen() const;
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<int> sorting_order_;
};

// Says how large the units of the topmost canvas on the same object are.
class CanvasScaler final : public Component {
public:
    static constexpr float kReferenceWidth = 750;
    static constexpr float kReferenceHeight = 1334;

    Vec2 reference_resolution{kReferenceWidth, kReferenceHeight};
    // 0 keeps the reference width, 1 the reference height.
    float match_width_or_height = 0;
};

// Fades, scales or disarms everything on and below its object.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    // How large it is drawn, about the middle of the object's rectangle. Only the eye sees it: layout and the
    // pointer find everything where it rests, so that a pop-up's button takes a press from its first frame.
    float scale = 1;
    bool interactable = true;
    // When false the pointer goes through.
    bool blocks_pointer = true;
};

// Cuts everything below its object off at the rectangle, for the eye and for the pointer.
class Mask final : public Widget {};

}  // namespace spinwright::ui

/*
 * Sizes topmost canvases to the screen and gives the transform that takes their world positions to
 * screen points.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/scene/instances.h"

namespace spinwright::ui {
namespace {

// Far above every scene, so that the colliders of models in widgets meet no ray of the game's.
const Vec2 kCanvasPlace{0, 500};

}  // namespace

// Asks the ancestors first, so an outer canvas wins over the object's own.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.Get<Canvas>();
}

float Canvas::Scale() const {
    const CanvasScaler* scaler = Object().Get<CanvasScaler>();
    if (!scaler) return Screen::Size().x / CanvasScaler::kReferenceWidth;
    const Vec2 ratio = Screen::Size() / scaler->reference_resolution;
    // Blends the two ratios geometrically: ratios of 2 and 8 give 2 at a match of 0, 4 at 0.5 and
    // 8 at 1.
    return ratio.x * std::pow(ratio.y / ratio.x, scaler->match_width_or_height);
}

Mat4 Canvas::WorldToScreen() const {
    const float zoom = Scale() * kUnitsPerWorldUnit;
    Mat4 matrix(glm::mat3{zoom});
    // Puts the canvas's own position at the middle of the screen.
    matrix[3] = Vec4(Vec3(Screen::Size() * 0.5f, 0) - Object().Position() * zoom, 1);
    return matrix;
}

void Canvas::FitToScreen() {
    Object().SetLocalScale(1 / kUnitsPerWorldUnit);
    GetRect().SetAnchoring({.position = kCanvasPlace, .size = Screen::Size() / Scale()});
}

void Canvas::OnEnable() {
    Instances<Canvas>::Add(*this);
    if (RootOf(Object()) == this) FitToScreen();
}

void Canvas::OnDisable() {
    Instances<Canvas>::Remove(*this);
}

}  // namespace spinwright::ui

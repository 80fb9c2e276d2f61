/*
 * Recolours and highlights cell frames, springs widgets into view, sets captions and fits models
 * into slots. PopIn runs SpringUp whenever its object is enabled, and SpringUp animates the scale
 * of a CanvasGroup. ShowModel hangs the model under a fresh stand, measures its meshes relative to
 * that stand and then scales, tilts and centres the stand.
 */
#include "art/kit/parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include "art/theme.h"
#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace spinwright::ui {
namespace {

// Unlike the world matrices, this holds while a pop-up above is still scaled to nothing.
Mat4 PlacementBelow(const SceneObject& ancestor, const SceneObject& object) {
    // The walk up the parents ends only here, so the object must be the ancestor or lie below it.
    // The ancestor's own placement is left out.
    if (&object == &ancestor) return Mat4(1);
    const Mat4 moved = glm::translate(PlacementBelow(ancestor, *object.Parent()), object.LocalPosition());
    return glm::scale(moved * glm::mat4_cast(object.LocalRotation()), object.LocalScale());
}

}  // namespace

void CellFrame::SetAccent(Color color) const {
    ShapeStyle& style = Object().Require<Shape>().style;
    style.edge = color;
    // Mixes from the theme's fill and not from the current one, so repeated calls do not build up.
    // The accent's alpha affects the edge alone.
    style.top = Lerp(theme::kCellShape.top, color.WithAlpha(1), 0.16f);
}

void CellFrame::SetSelected(bool selected) const {
    Object().Child("bg").SetActive(selected);
}

void PopIn::OnEnable() {
    Animate::KillAllOf(Object());
    SpringUp(Object(), 0.8f, 0.25f).SetEase(Ease::OutBack);
}

Animation SpringUp(SceneObject& object, float from, float seconds) {
    auto* found = object.Get<CanvasGroup>();
    auto& group = found ? *found : object.Add<CanvasGroup>();
    // Stops an earlier spring first, or the two would fight over the scale. The starting scale is
    // then set at once, without waiting for the animation's first step.
    Animate::KillAllOf(group);
    group.scale = from;
    return Animate::Value(
        group, [&group] { return group.scale; }, [&group](float scale) { group.scale = scale; }, 1.0f,
        seconds);
}

void SetCaption(const Component& widget, std::string text) {
    // Without such a child the widget's own object must carry the Text, so a bare label can be
    // passed too.
    SceneObject* label = widget.Object().FindDeep("Text");
    (label ? *label : widget.Object()).Require<Text>().SetText(std::move(text));
}

std::string IconPath(const std::string& icon) {
    return icon.find('/') == icon.npos ? "Sprite/Icon/" + icon : icon;
}

void ShowModel(SceneObject& slot, SceneObject& model, float tilt) {
    // The stand leans and scales, which leaves the model free to spin about its own axis.
    SceneObject* old_stand = slot.Find("Stand");
    SceneObject& stand = slot.AddChild("Stand");
    // Moves the model before the old stand is destroyed, because it may be hanging from that very
    // stand, as when it is shown again at another tilt.
    model.SetParent(&stand, Keep::LocalPlacement);
    model.SetLocalPosition(Vec3(0));
    model.SetLayerOfTree(kUiLayer);
    if (old_stand) {
        // The new name keeps a later call from finding the old stand in place of the new one.
        old_stand->SetName("OldStand");
        old_stand->SetActive(false);
        old_stand->Destroy();
    }

    // The outline that the model sweeps as it spins, seen at that tilt.
    const float sine = std::sin(glm::radians(std::abs(tilt))), cosine = std::cos(glm::radians(tilt));
    float radius = 0, low = kUnbounded, high = -kUnbounded;
    for (const MeshRenderer* renderer : model.GetAllInTree<MeshRenderer>()) {
        // Only visible, opaque meshes count towards the fit, so a blended glow around a model does
        // not shrink it.
        if (!renderer->mesh || !renderer->Object().IsActive() || !renderer->material ||
            renderer->material->blend != Blend::Opaque) {
            continue;
        }
        const Mat4 to_stand = PlacementBelow(stand, renderer->Object());
        for (const Vec3& position : renderer->mesh->positions) {
            const Vec3 point = TransformPoint(to_stand, position);
            const float reach = std::hypot(point.x, point.z);
            radius = std::max(radius, reach);
            // A spinning point draws a circle, which the tilt flattens into an ellipse. At 30
            // degrees, a point at height 1 and reach 2 covers 0.87 - 1 to 0.87 + 1.
            low = std::min(low, point.y * cosine - reach * sine);
            high = std::max(high, point.y * cosine + reach * sine);
        }
    }
    // With no points low stays above high, and a model without width or height would divide by
    // zero below; the stand then keeps its initial placement.
    if (radius == 0 || high <= low) return;
    const Box2 box = Rect::Of(slot).Box();
    // The tighter direction decides. For a slot of 160 by 160, a radius of 1 and heights from -0.5
    // to 1.5, both give 80, and the stand moves down by 40 to centre the model.
    const float scale = std::min(box.Size().x / (2 * radius), box.Size().y / (high - low));
    stand.SetLocalScale(scale);
    stand.SetLocalEuler({-tilt, 0, 0});
    stand.SetLocalPosition({box.Center() - Vec2(0, scale * (low + high) / 2), 0});
}

}  // namespace spinwright::ui

/*
 * Turns anchors into a box around the pivot and keeps the object's local position in step with
 * them. Sizes come from BoxIn and positions from SettleIn, and the conversions to and from the
 * screen first settle the object and its ancestors. The last position written is remembered, so a
 * move made by other code is taken over instead of being undone.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"

namespace spinwright::ui {

Box2 Transformed(const Box2& box, const Mat4& matrix) {
    const Vec2 center = TransformPoint(matrix, Vec3(box.Center(), 0));
    const Vec2 half = box.Size() * 0.5f;
    // Each half side adds its reach on both screen axes. Half sides of 50 and 10, turned by 90
    // degrees, reach 10 across and 50 up.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

Rect& Rect::Of(SceneObject& object) {
    if (Rect* rect = object.Get<Rect>()) return *rect;
    Rect& rect = object.Add<Rect>();
    rect.SetAnchoring(kStretched);
    return rect;
}

const Anchoring& Rect::GetAnchoring() {
    if (placed_at_ != Vec2(Object().LocalPosition())) SettleIn(ParentBox());
    return anchoring_;
}

void Rect::SetAnchoring(const Anchoring& anchoring) {
    anchoring_ = anchoring;
    // Without this, SettleIn could take the object's old place for a move by someone else and
    // overwrite the new position.
    placed_at_.reset();
    SettleIn(ParentBox());
}

void Rect::SetAnchoredPosition(Vec2 position) {
    anchoring_.position = position;
    SetAnchoring(anchoring_);
}

Vec2 Rect::Size() const {
    return Box().Size();
}

void Rect::SetSize(Vec2 size) {
    // The inverse of BoxIn: a width of 300 between anchors that span a parent of 400 is stored as
    // -100. The pivot does not move, so nothing has to settle.
    anchoring_.size = size - ParentBox().Size() * (anchoring_.anchor_max - anchoring_.anchor_min);
}

void Rect::FitLength(int axis, float length) {
    if (!anchoring_.IsStretched(axis)) anchoring_.size[axis] = length;
}

Box2 Rect::Box() const {
    // Anchors that meet span nothing whatever the parent's size, which saves the walk up the tree.
    return BoxIn(anchoring_.anchor_min == anchoring_.anchor_max ? Box2{} : ParentBox());
}

Box2 Rect::BoxIn(const Box2& parent) const {
    const Vec2 span = parent.Size() * (anchoring_.anchor_max - anchoring_.anchor_min);
    const Vec2 size = glm::max(span + anchoring_.size, 0.0f);
    return {-size * anchoring_.pivot, size * (1.0f - anchoring_.pivot)};
}

void Rect::SettleIn(const Box2& parent) {
    const Vec2 origin = anchoring_.OriginIn(parent);
    const Vec3 now = Object().LocalPosition();
    // With the origin at 200 and the object placed at 210, a move to 230 makes the position 30. If
    // only the parent's size has changed, the position stays and the object follows the new
    // origin.
    if (placed_at_ && *placed_at_ != Vec2(now)) anchoring_.position = Vec2(now) - origin;
    placed_at_ = origin + anchoring_.position;
    Object().SetLocalPosition({*placed_at_, now.z});
}

Box2 Rect::ParentBox() const {
    const Rect* parent = Object().Parent() ? Object().Parent()->Get<Rect>() : nullptr;
    return parent ? parent->Box() : Box2{};
}

void Rect::SettleWithAncestors() {
    for (SceneObject* object = &Object(); object; object = object->Parent()) {
        // Going upwards is fine because ParentBox depends on anchors and sizes, not on where the
        // ancestors have settled.
        if (Rect* rect = object->Get<Rect>()) rect->SettleIn(rect->ParentBox());
    }
}

Mat4 Rect::LocalToScreen() {
    SettleWithAncestors();
    const Canvas* root = Canvas::RootOf(Object());
    return root ? root->WorldToScreen() * Object().WorldMatrix() : Object().WorldMatrix();
}

std::array<Vec3, 4> Rect::WorldCorners() {
    SettleWithAncestors();
    const auto [min, max] = Box();
    const SceneObject& object = Object();
    return {object.ToWorld({min, 0}), object.ToWorld({min.x, max.y, 0}), object.ToWorld({max, 0}),
            object.ToWorld({max.x, min.y, 0})};
}

Box2 Rect::ScreenBox() {
    return Transformed(Box(), LocalToScreen());
}

Vec2 Rect::ToScreen(Vec2 local_point) {
    return TransformPoint(LocalToScreen(), {local_point, 0});
}

Vec2 Rect::FromScreen(Vec2 screen_point) {
    const Mat4 matrix = LocalToScreen();
    const glm::mat2 axes(matrix);
    // Every point is far outside a rectangle that is scaled to nothing.
    if (glm::determinant(axes) == 0) return Vec2(1e9f);
    return glm::inverse(axes) * (screen_point - Vec2(matrix[3]));
}

}  // namespace spinwright::ui

/*
 * Turns a camera's object and lens settings into matrices, and carries points between world,
 * viewport and screen in both directions. The projection and the conversions share HalfExtent, so
 * a point converted here lands where the picture shows it. Screen conversions go through viewport
 * ones, and those work in the camera's own space.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/scene/instances.h"

namespace spinwright {

Camera* Camera::Main() {
    const auto& all = Instances<Camera>::All();
    const auto base = std::ranges::find(all, RenderType::Base, &Camera::render_type);
    return base == all.end() ? nullptr : *base;
}

Mat4 Camera::ViewMatrix() const {
    // The translation applies to a point first and the inverse rotation second. The object's scale
    // is left out, so scaling it does not change the view.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // A frustum's edges are given at its near plane, so the extent is measured there; an
    // orthographic extent is the same at every distance.
    const Vec2 half = HalfExtent(near_plane);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
}

Viewpoint Camera::View() const {
    const SceneObject& eye = Object();
    return {ProjectionMatrix() * ViewMatrix(), eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
}

Vec2 Camera::HalfExtent(float distance) const {
    const float half_height =
        orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view) / 2);
    return Screen::Size() / Screen::Size().y * half_height;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = TransformPoint(ViewMatrix(), point);
    // A perspective extent is zero at the camera's own plane and would divide by zero. Behind the
    // camera it is negative, which mirrors x and y, so check the sign of z before using them.
    if (seen.z == 0 && !orthographic) return Vec3(0);
    return {Vec2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport: 0.75 becomes 0.5, halfway from the middle to the edge at that
    // distance.
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 start = ScreenToWorld({point, near_plane});
    // Taking two points at different depths serves both projections: orthographic rays come out
    // parallel, perspective ones spread.
    return {start, Normalized(ScreenToWorld({point, far_plane}) - start)};
}

void Camera::OnEnable() {
    Instances<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Instances<Camera>::Remove(*this);
}

}  // namespace spinwright

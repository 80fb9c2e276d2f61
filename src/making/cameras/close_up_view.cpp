/*
 * Moves a camera in two ways: by easing frame by frame towards a goal near a target, and by timed
 * animations to a given pose. Play sets the goal and OnLateFrame then steps towards it. MoveToTran
 * calls Stop first, and Play pauses the animations under kMoveId, so that the two ways do not both
 * write the pose. OnCreate records the pose and field of view that the return moves go back to.
 */
#include "making/cameras/close_up_view.h"

#include "engine/animation/animation.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace spinwright {
namespace {

constexpr const char* kMoveId = "MoveToTran";

}  // namespace

void CloseUpView::OnCreate() {
    originfieldOfView = Object().Require<Camera>().field_of_view;
    orignPosision = Object().Position();
    orignRotate = Object().Rotation();
}

void CloseUpView::Play(SceneObject* new_target) {
    // Comes before the null check, so Play with null still halts a running move but leaves the
    // current target and goal alone.
    Animate::PauseAll(kMoveId);
    if (!new_target) return;
    target = new_target;
    targetVector3 = GoalFor(*target);
    isPlay = true;
}

void CloseUpView::Stop() {
    isPlay = false;
    target = nullptr;
}

void CloseUpView::OnLateFrame() {
    // Once the target reads as null, isPlay drops and stays down until the next Play.
    isPlay = isPlay && target;
    if (isPlay) LookAtTarget(*target);
}

Quat CloseUpView::RotationTowards(const SceneObject& node) const {
    return LookRotation(node.Position() - Object().Position(), node.Up());
}

void CloseUpView::LookAtTarget(const SceneObject& node) {
    // Covers a share of what is left, so the camera slows as it nears: at moveSpeed 5, a frame of
    // 0.02 s covers a tenth. The clamp keeps a long frame from overshooting.
    Object().SetPosition(Lerp(Object().Position(), targetVector3, Clamp01(GameTime::Delta() * moveSpeed)));
    if (!isRotateCamera) return;
    const float share = smppthRotation ? Clamp01(GameTime::Delta() * rotationSpeed) : 1;
    Object().SetRotation(glm::slerp(Object().Rotation(), RotationTowards(node), share));
}

void CloseUpView::ResetFieldOfView(float time) {
    Camera* camera = &Object().Require<Camera>();
    Animate::Value(
        *camera, [camera] { return camera->field_of_view; },
        [camera](float degrees) { camera->field_of_view = degrees; }, originfieldOfView, time);
}

void CloseUpView::MoveToTran(Vec3 position, Quat rotation, float time, std::function<void()> callback) {
    Stop();
    Animate::Move(Object(), position, time).SetId(kMoveId);
    ResetFieldOfView(time);
    const Animation turn = Animate::Rotate(Object(), rotation, time).SetId(kMoveId);
    if (callback) turn.OnComplete(std::move(callback));
}

void CloseUpView::MoveToOrign(float time, std::function<void()> callback) {
    MoveToTran(orignPosision, orignRotate, time, std::move(callback));
}

void CloseUpView::LookAtObjs(const std::vector<SceneObject*>& objects) {
    if (objects.empty()) return;
    const SceneObject& first = *objects.front();
    targetVector3 = GoalFor(first);
    LookAtTarget(first);

    const float way_left = glm::distance(Object().Position(), targetVector3);
    if (way_left < 2) {
        const auto hit = Physics::Raycast({Object().Position(), Object().Forward()});
        // The comparison is by name, so an object that shares the first one's name is not hidden.
        if (hit && hit->Object().Name() != first.Name()) hit->Object().SetActive(false);
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows about 0.16 degrees.
    const bool turned =
        !isRotateCamera || std::abs(glm::dot(Object().Rotation(), RotationTowards(first))) > 0.999999f;
    // Shows one object a call and counts on across calls: with three objects the indices run 0, 1,
    // 2, 0.
    if (way_left < 1e-4f && turned) objects[num++ % objects.size()]->SetActive(true);
}

}  // namespace spinwright

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace spinwright {

// Glides its camera to a point behind and above a target, and may turn it towards the target.
class CloseUpView : public Component {
public:
    // The goal, in the target's own frame, is (distance_x, height, -distance).
    float distance = 3;
    float distance_x = 0;
    float height = 1;
    float moveSpeed = 5;
    bool isRotateCamera = false;
    bool smppthRotation = true;
    float rotationSpeed = 10;

    // The goal is taken once; only the turning follows a target that moves.
    void Play(SceneObject* new_target);
    void Stop();
    bool IsPlaying() const { return isPlay; }
    void ResetFieldOfView(float time);
    void MoveToTran(Vec3 position, Quat rotation, float time, std::function<void()> callback = {});
    void MoveToOrign(float time, std::function<void()> callback = {});
    // One frame's step towards the goal.
    void LookAtTarget(const SceneObject& node);
    // One frame's step towards the first object. It hides what is in the way, and on arrival shows the
    // objects in turn.
    void LookAtObjs(const std::vector<SceneObject*>& objects);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Vec3 GoalFor(const SceneObject& node) const { return node.ToWorld({distance_x, height, -distance}); }
    Quat RotationTowards(const SceneObject& node) const;

    Ref<SceneObject> target;
    Vec3 targetVector3{0};
    bool isPlay = false;
    float originfieldOfView = 60;
    Vec3 orignPosision{0};
    Quat orignRotate = kNoRotation;
    // The object that LookAtObjs shows next.
    std::size_t num = 0;
};

}  // namespace spinwright

/*
 * Builds the ready-made object animations in two ways. Moves, scales and rotations read their
 * start value once the delay is over and then write a blend of start and end. Turn and the shakes
 * run on Progress instead and remember what they applied last, so that each frame can add only the
 * difference or take the old offset back first.
 */
#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"

// An animation never runs after its target is gone, so these capture the object itself.
namespace spinwright::Animate {
namespace {

// Three waves that never line up, fading to nothing at the end.
Vec3 Tremor(float t, float shakes) {
    // Each shake is half a wave: 20 a second for half a second gives 10 shakes, so x swings
    // through five full waves.
    const float phase = t * shakes * kPi;
    // The last factor is exactly 0 at t = 1, which is what leaves the object at rest.
    return Vec3(std::sin(phase), std::sin(phase * 1.37f + 1), std::sin(phase * 0.79f + 2)) * (1 - t);
}

}  // namespace

// The captured reference is to the scene object itself, not to this call's parameter, so it stays
// good after the return.
Animation Move(SceneObject& object, Vec3 to, float seconds) {
    return Value(
        object, [&] { return object.Position(); }, [&](Vec3 p) { object.SetPosition(p); }, to, seconds);
}

Animation MoveAxis(SceneObject& object, int axis, float to, float seconds) {
    // Reads the whole position afresh each time; a stored copy would undo what others do to the
    // other two axes.
    const auto set = [&object, axis](float value) {
        Vec3 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
    };
    return Value(
        object, [&object, axis] { return object.Position()[axis]; }, set, to, seconds);
}

Animation LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Value(
        object, [&] { return object.LocalPosition(); }, [&](Vec3 p) { object.SetLocalPosition(p); }, to,
        seconds);
}

Animation Rotate(SceneObject& object, Quat to, float seconds) {
    return {object, seconds, [&object, to]() -> Animation::Apply {
                // The start rotation is taken here, when the delay is over. slerp flips one end's
                // sign when needed, which gives the shortest way.
                return [&object, to, from = object.Rotation()](float t) {
                    object.SetRotation(glm::slerp(from, to, t));
                };
            }};
}

Animation LocalRotate(SceneObject& object, Quat to, float seconds) {
    return {object, seconds, [&object, to]() -> Animation::Apply {
                return [&object, to, from = object.LocalRotation()](float t) {
                    object.SetLocalRotation(glm::slerp(from, to, t));
                };
            }};
}

Animation Turn(SceneObject& object, Vec3 axis, float degrees, float seconds) {
    // `done` is the progress already applied. For 90 degrees, going from 0.5 to 0.6 turns by 9
    // more; an ease that runs backwards turns it back.
    return Progress(object, seconds, [&object, axis, degrees, done = 0.0f](float t) mutable {
        object.RotateLocal(axis, degrees * (t - std::exchange(done, t)));
    });
}

Animation Scale(SceneObject& object, Vec3 to, float seconds) {
    return Value(
        object, [&] { return object.LocalScale(); }, [&](Vec3 s) { object.SetLocalScale(s); }, to, seconds);
}

Animation Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Animation ShakePosition(SceneObject& object, Vec3 strength, float seconds, float shakes_per_second) {
    // `offset` starts at zero, so the first frame finds the true rest position whether or not the
    // object moved during a delay.
    const auto shake = [=, &object, offset = Vec3(0), left_at = object.LocalPosition()](float t) mutable {
        // Whoever placed the object meanwhile has wiped the last offset.
        const Vec3 rest = object.LocalPosition() == left_at ? left_at - offset : object.LocalPosition();
        offset = Tremor(t, seconds * shakes_per_second) * strength;
        left_at = rest + offset;
        object.SetLocalPosition(left_at);
    };
    // Tremor does its own fading, and linear progress keeps the shake rate even.
    return Progress(object, seconds, shake).SetEase(Ease::Linear);
}

Animation ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, float shakes_per_second) {
    const auto shake = [=, &object, offset = kNoRotation](float t) mutable {
        // The offset was multiplied on the right, so its inverse must go on the right too, before
        // the new one is applied.
        const Quat rest = object.LocalRotation() * glm::inverse(offset);
        offset = FromEuler(Tremor(t, seconds * shakes_per_second) * degrees);
        object.SetLocalRotation(rest * offset);
    };
    return Progress(object, seconds, shake).SetEase(Ease::Linear);
}

}  // namespace spinwright::Animate

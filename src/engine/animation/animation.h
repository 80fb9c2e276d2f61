#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace spinwright {

class SceneObject;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

// The eased progress for a plain one from 0 to 1.
float Eased(Ease ease, float t);

enum class LoopKind { Restart, Yoyo };

// A handle on a running value animation; its setters chain. The animation runs without the handle,
// also while its target is inactive, and dies with the target.
class Animation {
public:
    // Sets the animated value for an eased progress.
    using Apply = std::function<void(float)>;
    static constexpr int kForever = -1;
    struct State;

    Animation() = default;
    // `begin` runs when the delay is over, so it can read the value to start from.
    Animation(const Referable& target, float seconds, std::function<Apply()> begin);

    Animation SetEase(Ease ease) const;
    Animation SetDelay(float seconds) const;
    Animation SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    Animation SetId(std::string id) const;
    Animation OnComplete(std::function<void()> action) const;

    bool IsAlive() const;
    Animation Pause() const;
    Animation Play() const;
    // Ends it where it stands, without the completion callback.
    void Kill() const;

private:
    std::weak_ptr<State> state_;
};

namespace Animate {

// Calls `apply` every frame with the eased progress.
Animation Progress(const Referable& target, float seconds, Animation::Apply apply);

// Takes a value from what `get` gives at the start to `to`.
template <class T, class Get, class Set>
Animation Value(const Referable& target, Get get, Set set, T to, float seconds) {
    return {target, seconds, [=]() -> Animation::Apply {
                return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
            }};
}

Animation Move(SceneObject& object, Vec3 to, float seconds);
// Moves along one world axis (0 to 2) and leaves the others to whoever else sets them.
Animation MoveAxis(SceneObject& object, int axis, float to, float seconds);
Animation LocalMove(SceneObject& object, Vec3 to, float seconds);
// Rotations take the shortest way.
Animation Rotate(SceneObject& object, Quat to, float seconds);
Animation LocalRotate(SceneObject& object, Quat to, float seconds);
// Turns by any angle about one of the object's own axes.
Animation Turn(SceneObject& object, Vec3 axis, float degrees, float seconds);
Animation Scale(SceneObject& object, Vec3 to, float seconds);
Animation Scale(SceneObject& object, float to, float seconds);
// Shakes fade out and leave no offset behind.
Animation ShakePosition(SceneObject& object, Vec3 strength, float seconds, float shakes_per_second = 20);
Animation ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, float shakes_per_second = 20);

void KillAllOf(const Referable& target);
void PauseAll(const std::string& id);

// The engine's own call.
void StepAll();

}  // namespace Animate
}  // namespace spinwright

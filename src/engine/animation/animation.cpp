/*
 * Runs timed animations. Creating an Animation puts a shared State into the run's list, where it
 * plays without a further call. The handle keeps only a weak link, so its setters do nothing once
 * the state has been erased. StepAll advances the states and erases the dead ones; the handle's
 * methods and the calls that kill or pause in bulk just set fields it reads.
 */
#include "engine/animation/animation.h"

#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace spinwright {

struct Animation::State {
    // A state whose target is gone counts as dead, and StepAll drops it without calling
    // on_complete.
    bool IsAlive() const { return !ended && target; }
    void Step(float delta);

    Ref<const Referable> target;
    float seconds = 0;
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> on_complete;
    std::string id;
    Ease ease = Ease::OutQuad;
    LoopKind loop_kind = LoopKind::Restart;
    int loops = 1;
    float delay = 0;
    double elapsed = 0;
    bool paused = false;
    bool ended = false;
};

namespace {

struct Running {
    std::vector<std::shared_ptr<Animation::State>> all;
};

}  // namespace

void Animation::State::Step(float delta) {
    elapsed += delta;
    if (elapsed < delay) return;
    // Called after the delay has passed, so a start value read by `begin` is the one at that
    // moment.
    if (!apply) apply = begin();

    constexpr double kRoundingSlack = 1e-5;
    // Summed frame times can end a hair short of a whole round, hence the slack; the lower bound
    // avoids dividing by zero. With 1 second, 2 loops and a delay of 0.5, elapsed 1.75 gives 1.25
    // rounds: round 1 and t 0.25, or 0.75 for Yoyo. At 2.5 it ends in round 1 with t 1, which Yoyo
    // turns into 0.
    const double rounds = (elapsed - delay + kRoundingSlack) / std::max(seconds, 1e-9f);
    ended = loops != kForever && rounds >= loops;
    const double round = ended ? loops - 1 : std::floor(rounds);
    const float t = ended ? 1 : static_cast<float>(rounds - round);
    const bool backwards = loop_kind == LoopKind::Yoyo && std::fmod(round, 2) == 1;
    apply(Eased(ease, backwards ? 1 - t : t));
    if (ended && on_complete) on_complete();
}

Animation::Animation(const Referable& target, float seconds, std::function<Apply()> begin) {
    state_ = PerRun<Running>().all.emplace_back(
        std::make_shared<State>(State{.target = target, .seconds = seconds, .begin = std::move(begin)}));
}

Animation Animation::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Animation Animation::SetDelay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Animation Animation::SetLoops(int count, LoopKind kind) const {
    if (const auto state = state_.lock()) {
        state->loops = count;
        state->loop_kind = kind;
    }
    return *this;
}

Animation Animation::SetId(std::string id) const {
    if (const auto state = state_.lock()) state->id = std::move(id);
    return *this;
}

Animation Animation::OnComplete(std::function<void()> action) const {
    if (const auto state = state_.lock()) state->on_complete = std::move(action);
    return *this;
}

bool Animation::IsAlive() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

Animation Animation::Pause() const {
    if (const auto state = state_.lock()) state->paused = true;
    return *this;
}

Animation Animation::Play() const {
    if (const auto state = state_.lock()) state->paused = false;
    return *this;
}

void Animation::Kill() const {
    // Only marks the state. StepAll erases it after its walk, so a callback can kill an animation
    // without shifting the list.
    if (const auto state = state_.lock()) state->ended = true;
}

namespace Animate {

Animation Progress(const Referable& target, float seconds, Animation::Apply apply) {
    return {target, seconds, [apply = std::move(apply)] { return apply; }};
}

void KillAllOf(const Referable& target) {
    // With `|=`, a state that has already ended stays ended.
    for (const auto& state : PerRun<Running>().all) state->ended |= state->target.Get() == &target;
}

void PauseAll(const std::string& id) {
    for (const auto& state : PerRun<Running>().all) state->paused |= state->id == id;
}

void StepAll() {
    auto& all = PerRun<Running>().all;
    // Animations that a callback starts begin on the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the state itself, not to its place in the vector, since a callback may add an
        // animation and move the vector's storage.
        Animation::State& state = *all[i];
        if (!state.IsAlive() || state.paused) continue;
        try {
            state.Step(GameTime::Delta());
        } catch (...) {
            // Ends just the animation that threw; the others still get their step in this frame.
            state.ended = true;
            LogCurrentException("an animation");
        }
    }
    std::erase_if(all, [](const auto& state) { return !state->IsAlive(); });
}

}  // namespace Animate
}  // namespace spinwright

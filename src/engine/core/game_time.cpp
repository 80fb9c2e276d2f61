/*
 * Keeps the run's clock: BeginFrame moves it on, then NextFixedStep is called until it returns
 * false, which also returns Delta to the frame's length.
 */
#include "engine/core/game_time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace spinwright::GameTime {
namespace {

struct State {
    double now = 0;
    double stepped_until = 0;
    float delta = 0;
    std::uint64_t frame = 0;
    bool in_fixed_step = false;
};

}  // namespace

float Delta() {
    const State& state = PerRun<State>();
    return state.in_fixed_step ? kFixedStep : state.delta;
}

double Now() {
    return PerRun<State>().now;
}

std::uint64_t FrameCount() {
    return PerRun<State>().frame;
}

void BeginFrame(float seconds) {
    State& state = PerRun<State>();
    // After a stall of two seconds the game moves on by only a third of one.
    state.delta = std::clamp(seconds, 0.0f, kLongestFrame);
    state.now += state.delta;
    ++state.frame;
}

bool NextFixedStep() {
    State& state = PerRun<State>();
    // The small margin keeps rounding from delaying a step that is due.
    state.in_fixed_step = state.stepped_until + kFixedStep <= state.now + 1e-6;
    if (state.in_fixed_step) state.stepped_until += kFixedStep;
    return state.in_fixed_step;
}

}  // namespace spinwright::GameTime

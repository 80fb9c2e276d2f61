#pragma once

#include <cstdint>

// The game's own clock, which moves a frame at a time. Calendar time is platform::Clock.
namespace spinwright::GameTime {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 1.0f / 3;

// The length of this frame in seconds; inside a fixed step, the length of the step.
float Delta();

// Seconds since the game started.
double Now();

std::uint64_t FrameCount();

// The engine's own calls.
void BeginFrame(float seconds);
// Enters the next fixed step that is due, or returns false and leaves the fixed steps.
bool NextFixedStep();

}  // namespace spinwright::GameTime

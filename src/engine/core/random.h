#pragma once

#include <cstdint>

namespace spinwright {

// A small generator that gives the same numbers for a seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state_(seed) {}

    // From 0 up to, but never, 1.
    float Value();
    float Range(float min, float max);
    // From `min` up to, but never, `max`; `min` when the range is empty.
    int Range(int min, int max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// The one source of chance for the game's rules. Decoration (particles, shakes, scenery) keeps a
// RandomSource of its own, so that it cannot change the outcome of a seeded battle.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);

}  // namespace Random
}  // namespace spinwright

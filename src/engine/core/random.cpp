/*
 * Implements the seeded generator and a shared instance per run, which starts from the default
 * seed until Seed replaces it.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace spinwright {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float RandomSource::Value() {
    // A float holds 24 significant bits, so the top 24 convert exactly and the result cannot round
    // up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span from the lowest to the highest int overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

namespace Random {

void Seed(std::uint64_t seed) {
    PerRun<RandomSource>() = RandomSource(seed);
}

float Value() {
    return PerRun<RandomSource>().Value();
}

float Range(float min, float max) {
    return PerRun<RandomSource>().Range(min, max);
}

int Range(int min, int max) {
    return PerRun<RandomSource>().Range(min, max);
}

}  // namespace Random
}  // namespace spinwright

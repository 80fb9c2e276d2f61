/*
 * Turns linear progress into eased progress with one stateless formula per curve; several of the
 * Out curves are built from the time still left.
 */
#include "engine/animation/animation.h"

namespace spinwright {
namespace {

// Negative until t is about 0.63, so the value first backs away from its target.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// One fall and three ever lower hops.
float OutBounce(float t) {
    // Halfway, x is 1.375 and the second arc is the lowest, giving about 0.766.
    const auto arc = [x = t * 2.75f](float middle, float top) { return (x - middle) * (x - middle) + top; };
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends must be exact: OutElastic's formula misses 1 slightly, and Animate::Value compares
    // with 1 to land on its target.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace spinwright

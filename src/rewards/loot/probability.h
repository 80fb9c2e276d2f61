#pragma once

#include <array>

#include "framework/constants/all_enum.h"

namespace spinwright {

// The chances of the four rarities.
struct PropProbability {
    // From relative weights.
    constexpr PropProbability(float s, float a, float b, float c) {
        const float total = s + a + b + c;
        weight = {s / total, (s + a) / total, (s + a + b) / total, total / total};
    }

    // The rarity that a roll from 0 to 1 stands for. A roll on a bound takes the rarer grade, and a roll
    // of exactly 0 is an A.
    constexpr AllEnum::RarityType RarityOf(float roll) const {
        using enum AllEnum::RarityType;
        if (roll > 0 && roll <= weight[0]) return Grade_S;
        return roll <= weight[1] ? Grade_A : roll <= weight[2] ? Grade_B : Grade_C;
    }

    // Cumulative upper bounds, in the order S, A, B, C.
    std::array<float, 4> weight{};
};

namespace ProbabilityDifine {
inline constexpr PropProbability ShopUpdateProb{0.05f, 0.15f, 0.35f, 0.45f};
// The kind of the box that a battle pays.
inline constexpr PropProbability GetTreasureBoxProb{0.04f, 0.11f, 0.30f, 0.55f};
inline constexpr PropProbability UpdateSignInSkinProb{0.1f, 9.9f, 0, 0};
}  // namespace ProbabilityDifine

}  // namespace spinwright

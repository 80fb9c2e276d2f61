/*
 * Cuts a part's score to a fiftieth when nearly all its rings are at most 0.001 or at least 0.245
 * in radius, and averages the part scores into a gyro's completion.
 */
#include "making/gyro/scoring.h"

namespace spinwright {

float RoundToFourDecimals(float value) {
    return static_cast<float>(std::nearbyint(value * 1e4) / 1e4);
}

void CheckComQualified(UserGyroComInfo& comInfo) {
    const auto rings = PartProfile::Parse(comInfo.comJson).rings;
    const auto nearly_all = [&](auto test) {
        // Up to four rings may fail the test, so of 20 rings 16 are enough. The signed size keeps
        // the subtraction from wrapping for fewer than four.
        return std::ranges::count_if(rings, test, &PartProfile::Ring::radius) >= std::ssize(rings) - 4;
    };
    if (nearly_all([](float radius) { return radius <= 0.001f; }) ||
        nearly_all([](float radius) { return radius >= 0.245f; })) {
        comInfo.Score *= 0.02f;
    }
}

float CompletionOf(const UserGyroInfo& gyro) {
    return RoundToFourDecimals((gyro.ComInfo_1.Score + gyro.ComInfo_2.Score + gyro.ComInfo_3.Score) / 3);
}

}  // namespace spinwright

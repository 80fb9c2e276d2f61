#pragma once

#include <memory>

#include "data/records/part_profile.h"
#include "data/records/user_gyro_info.h"
#include "engine/render/texture.h"

namespace spinwright {
namespace Utility::GyroUtility {

// How alike the silhouettes of a design and a carved part are, up to 1.
double Score(const PartProfile& src, const PartProfile& dst);

// The silhouette in white on the clear canvas.
std::shared_ptr<Texture> CreateTexture2D(const PartProfile& profile);

}  // namespace Utility::GyroUtility

// Halves go to the even digit.
float RoundToFourDecimals(float value);

// Takes nearly all of its score from a part that was cut away, or left wide, almost everywhere.
void CheckComQualified(UserGyroComInfo& comInfo);

// The mean of the three parts' scores.
float CompletionOf(const UserGyroInfo& gyro);

}  // namespace spinwright

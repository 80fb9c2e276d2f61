#pragma once

#include <array>
#include <string>

#include "bake/source.h"

namespace spinwright::bake {

inline constexpr int kRingCount = 51;
inline constexpr double kRingHeight = 0.01;

// The radius of each ring of a part, from the bottom up.
using Profile = std::array<double, kRingCount>;

// Which end of the blank a shorter part keeps. That end is a flat face, which sits flush on its neighbour.
enum class Flush { Bottom, Top };

// Samples the outline that the rest of `line` describes, as designs.txt explains it.
Profile ReadOutline(Line& line, Flush flush);

// Returns the JSON text in which rows and records carry a profile.
std::string ProfileText(const Profile& profile);

}  // namespace spinwright::bake

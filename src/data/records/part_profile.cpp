/*
 * Converts a part's outline between JSON text and a list of rings, and reads or changes the radius
 * at a height. Parse checks the numbers, TryParse turns its FormatError into an empty optional,
 * and ToJson goes through a map keyed by height.
 */
#include "data/records/part_profile.h"

#include <algorithm>
#include <cmath>

#include "framework/files/serialization_dictionary.h"
#include "framework/tools/common_tool.h"
#include "platform/records/json_records.h"

namespace spinwright {
namespace {

using platform::FormatError;

// Far beyond any part, yet harmless to build a mesh from.
constexpr std::size_t kMostRings = 1000;
constexpr float kGreatestHeight = 10;
constexpr float kGreatestRadius = 2;

// False for a NaN.
bool IsLength(float value, float limit) {
    return value >= 0 && value <= limit;
}

bool DiffersByRounding(float a, float b) {
    // The tolerance is a millionth of the larger value, about 5e-7 for 0.5. The tiny floor is
    // needed for two zeros, whose difference of 0 would otherwise not be below 0.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

}  // namespace

PartProfile PartProfile::Parse(std::string_view json) {
    const platform::Json root = platform::Json::Parse(json);
    const std::size_t count = root["keys"].Items().size();
    if (!root["keys"].IsArray() || count > kMostRings) throw FormatError("this is no part profile");

    const auto lists = platform::FromJsonNode<SerializationDictionary<float, float>>(root);
    PartProfile profile;
    for (const auto& [height, radius] : lists->ToDictionary()) {
        // Skipped before the range test, because a height of 999 exceeds kGreatestHeight and would
        // have the whole profile refused.
        if (height == kScoreKey) continue;
        if (!IsLength(height, kGreatestHeight) || !IsLength(radius, kGreatestRadius))
            throw FormatError("a part profile holds a number out of range");
        profile.rings.push_back({height, radius});
    }
    return profile;
}

std::optional<PartProfile> PartProfile::TryParse(std::string_view json) {
    try {
        return Parse(json);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string PartProfile::ToJson() const {
    OrderedMap<float, float> map;
    // Rings that share a height collapse into one entry with the last ring's radius.
    for (const Ring& ring : rings) map[ring.height] = ring.radius;
    return platform::ToJson(SerializationDictionary(CommonTool::ToStringDictionary(map)));
}

float PartProfile::RadiusAt(float height) const {
    // The exact search comes first so that a near neighbour added earlier cannot win over the true
    // ring.
    auto ring = std::ranges::find(rings, height, &Ring::height);
    if (ring == rings.end())
        ring = std::ranges::find_if(rings,
                                    [&](const Ring& each) { return DiffersByRounding(each.height, height); });
    // A missing ring gives the same 0 as one carved through to the axis, so callers cannot tell
    // the two apart.
    return ring == rings.end() ? 0 : ring->radius;
}

void PartProfile::Set(float height, float radius) {
    // Unlike RadiusAt, this accepts no rounding: a height that is slightly off appends a second
    // ring.
    const auto ring = std::ranges::find(rings, height, &Ring::height);
    if (ring == rings.end()) {
        rings.push_back({height, radius});
    } else {
        ring->radius = radius;
    }
}

}  // namespace spinwright

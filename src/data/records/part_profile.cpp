#include "data/records/part_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/json.h"

namespace spinwright {
namespace {

using platform::FormatError;
using platform::Json;

// Far beyond any part, yet harmless to build a mesh from.
constexpr std::size_t kMostRings = 1000;
constexpr float kGreatestHeight = 10;
constexpr float kGreatestRadius = 2;

float ReadLength(const Json& node, float limit) {
    const std::optional<float> value = node.AsFloat();
    if (!value || !(*value >= 0 && *value <= limit)) throw FormatError("a part profile holds a wrong number");
    return *value;
}

bool DiffersByRounding(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

}  // namespace

PartProfile PartProfile::Parse(std::string_view json) {
    const Json root = Json::Parse(json);
    const Json &keys = root["keys"], &values = root["values"];
    const std::size_t count = keys.Items().size();
    if (!keys.IsArray() || !values.IsArray() || values.Items().size() != count || count > kMostRings)
        throw FormatError("a part profile needs as many values as keys");

    PartProfile profile;
    for (std::size_t i = 0; i < count; ++i) {
        if (keys[i].AsFloat() == kScoreKey) continue;
        profile.Set(ReadLength(keys[i], kGreatestHeight), ReadLength(values[i], kGreatestRadius));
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
    Json keys = Json::Array(), values = Json::Array();
    for (const Ring& ring : rings) {
        keys.Append(fmt::format("{:.7G}", ring.height));
        values.Append(fmt::format("{:.7G}", ring.radius));
    }
    return Json::Object({{"keys", keys}, {"values", values}}).Dump();
}

float PartProfile::RadiusAt(float height) const {
    auto ring = std::ranges::find(rings, height, &Ring::height);
    if (ring == rings.end())
        ring = std::ranges::find_if(rings, [&](const Ring& each) { return DiffersByRounding(each.height, height); });
    return ring == rings.end() ? 0 : ring->radius;
}

void PartProfile::Set(float height, float radius) {
    const auto ring = std::ranges::find(rings, height, &Ring::height);
    if (ring == rings.end()) {
        rings.push_back({height, radius});
    } else {
        ring->radius = radius;
    }
}

}  // namespace spinwright

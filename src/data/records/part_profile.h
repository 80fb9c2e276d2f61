#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spinwright {

// The outline of one turned part: the radius at each ring's height, in the order the rings were added.
// It travels as {"keys":["0","0.01",...],"values":["0.5","0.3372",...]}.
struct PartProfile {
    struct Ring {
        // Measured from the part's bottom.
        float height = 0;
        // 0 is carved through to the axis.
        float radius = 0;

        bool operator==(const Ring&) const = default;
    };

    // The height that is reserved for a part's score. Reading drops it.
    static constexpr float kScoreKey = 999;

    // Throws platform::FormatError unless the text is a profile whose numbers could describe a part.
    static PartProfile Parse(std::string_view json);
    static std::optional<PartProfile> TryParse(std::string_view json);
    // Writes every number with up to seven significant digits.
    std::string ToJson() const;

    // The radius at exactly that height, else at the first one that differs only by rounding, else 0.
    float RadiusAt(float height) const;
    // Changes the ring at exactly that height, or appends one.
    void Set(float height, float radius);

    bool operator==(const PartProfile&) const = default;

    std::vector<Ring> rings;
};

}  // namespace spinwright

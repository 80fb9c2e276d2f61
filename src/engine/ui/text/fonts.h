#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/ui/atlas.h"
#include "engine/ui/text/text_style.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace spinwright::ui {

// The two packaged fonts.
class Fonts {
public:
    // Fractions of the font size: how much bolder a bold letter is, and how far an outline and a shadow
    // reach.
    static constexpr float kBoldWeight = 0.035f;
    static constexpr float kOutlineWidth = 0.07f;
    static constexpr float kShadowDrop = 0.06f;

    // Throws platform::StartupError when one is missing.
    Fonts();

    // As a fraction of the font size.
    float Advance(Font font, char32_t code);
    Coverage Rasterise(Font font, char32_t code, float pixel_size, bool bold, bool outlined) const;

private:
    FT_FaceRec_* FaceFor(Font font, char32_t code) const;

    // It owns the faces.
    std::shared_ptr<FT_LibraryRec_> library_;
    std::array<FT_FaceRec_*, 2> faces_{};
    std::array<std::unordered_map<char32_t, float>, 2> advances_;
};

}  // namespace spinwright::ui

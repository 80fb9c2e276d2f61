/*
 * Measures characters and turns them into coverage bitmaps with FreeType. Both paths first pick
 * the face that has the character. Advances are cached as fractions of the size, while bitmaps are
 * made afresh at each call. Rasterising resizes the shared face and overwrites its glyph slot, so
 * two calls on one instance must not overlap, though the method is const.
 */
#include "engine/ui/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/resources/resources.h"
#include "platform/startup_error.h"

namespace spinwright::ui {
namespace {

constexpr float kSubpixels = 64;

FT_Face OpenFace(FT_Library library, const std::string& path) {
    const std::filesystem::path file = Resources::FileOf(path);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        throw platform::StartupError("无法读取字体 " + file.string());
    }
    return face;
}

// Light strokes on a dark ground look thinner than they are, so half-covered pixels are lifted.
std::uint8_t Lifted(int coverage) {
    // Both ends stay put and the middle rises: 0 and 255 are unchanged, 128 becomes 128 + 25 =
    // 153.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 640);
}

}  // namespace

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw platform::StartupError("无法启动 FreeType");
    // Set before a face is opened, so that a throw from OpenFace still releases the library.
    library_.reset(library, FT_Done_FreeType);
    faces_ = {OpenFace(library, "Fonts/body.ttc"), OpenFace(library, "Fonts/title.ttf")};
}

FT_Face Fonts::FaceFor(Font font, char32_t code) const {
    const FT_Face face = faces_[static_cast<int>(font)];
    // Glyph 0 stands for a character that the face lacks.
    return FT_Get_Char_Index(face, code) != 0 ? face : faces_[static_cast<int>(Font::Body)];
}

float Fonts::Advance(Font font, char32_t code) {
    const auto [entry, is_new] = advances_[static_cast<int>(font)].try_emplace(code);
    if (is_new) {
        const FT_Face face = FaceFor(font, code);
        FT_Fixed advance = 0;
        // Unscaled font units let one cached value serve all sizes: 500 units of 1000 per em give
        // 0.5.
        FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
        entry->second = float(advance) / face->units_per_EM;
    }
    return entry->second;
}

Coverage Fonts::Rasterise(Font font, char32_t code, float pixel_size, bool bold, bool outlined) const {
    const FT_Face face = FaceFor(font, code);
    const FT_GlyphSlot glyph = face->glyph;
    // Light hinting puts level strokes on whole pixels and leaves the advances alone.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixel_size * kSubpixels), 72, 72) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    const float weight = (bold ? kBoldWeight : 0) + (outlined ? 2 * kOutlineWidth : 0);
    const FT_Pos growth = RoundToInt(weight * pixel_size * kSubpixels);
    FT_Outline_Embolden(&glyph->outline, growth);
    // Emboldening grows the outline up and to the right; moving it back by half keeps the letter
    // centred.
    FT_Outline_Translate(&glyph->outline, -growth / 2, -growth / 2);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = glyph->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // The offset is that of the bottom left corner: a top of 20 with 25 rows gives -5, which is
    // below the baseline.
    Coverage coverage{size, {glyph->bitmap_left, glyph->bitmap_top - size.y}};
    // The last row goes first, because the values are stored from the bottom up.
    for (int row = size.y - 1; row >= 0; --row) {
        for (int x = 0; x < size.x; ++x)
            coverage.values.push_back(Lifted(bitmap.buffer[row * bitmap.pitch + x]));
    }
    return coverage;
}

}  // namespace spinwright::ui

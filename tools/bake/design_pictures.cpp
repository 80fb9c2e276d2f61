/*
 * Draws designs as turned parts and writes them as PNG files, either one sprite for each design or
 * one sheet with the parts of each suit put together.
 */
#include "bake/design_pictures.h"

#include <fmt/format.h>

#include "bake/props.h"
#include "bake/turned_picture.h"

namespace spinwright::bake {
namespace {

constexpr int kSpriteSize = 256;
constexpr glm::vec3 kSteel(0.86f, 0.92f, 1.0f);
// Indexed by the design's part, to tell the parts of a suit apart on the sheet.
constexpr std::array<glm::vec3, 3> kPartTints = {
    {{1.0f, 0.78f, 0.3f}, {0.25f, 0.9f, 0.7f}, {1.0f, 0.62f, 0.36f}}};

// The picture must fit inside the sheet at that place, as nothing is clipped.
void Overlay(Picture& sheet, Picture picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel& over = picture.At(x, y);
            Pixel& under = sheet.At(left + x, top + y);
            // Blends by the upper pixel's alpha: 200 at alpha 51 over 100 gives (200 * 51 + 100 *
            // 204) / 255 = 120. The sheet's own alpha stays as it was.
            for (int i = 0; i < 3; ++i) under[i] = (over[i] * over[3] + under[i] * (255 - over[3])) / 255;
        }
    }
}

}  // namespace

void BakeDesignPictures(const std::filesystem::path& tables, const std::filesystem::path& resources) {
    for (const auto& [id, design] : ReadDesigns(tables)) {
        const TurnedPart part{design.profile, kSteel};
        DrawTurned({&part, 1}, kSpriteSize)
            .WritePng(resources / fmt::format("Sprite/Design/design_{}.png", id));
    }
    Picture(2048, 512, {255, 255, 255, 0}).WritePng(resources / "Textures/Temp/temp.png");
}

void BakeSuitSheet(const std::filesystem::path& tables, const std::filesystem::path& file) {
    constexpr int kColumns = 7;
    std::vector<std::vector<TurnedPart>> suits;
    for (const auto& [id, design] : ReadDesigns(tables)) {
        // Designs come in order of id and a suit's ids are consecutive, so part 0 opens a new
        // suit.
        if (design.part == 0) suits.emplace_back();
        // Inserting at the front puts the last part, the foot, first.
        suits.back().insert(suits.back().begin(), {design.profile, kPartTints[design.part]});
    }
    const int count = static_cast<int>(suits.size());
    // Rounds the rows up: 8 suits need (8 + 6) / 7 = 2.
    Picture sheet(kColumns * kSpriteSize, (count + kColumns - 1) / kColumns * kSpriteSize, {23, 43, 56, 255});
    for (int i = 0; i < count; ++i) {
        Overlay(sheet, DrawTurned(suits[i], kSpriteSize), i % kColumns * kSpriteSize,
                i / kColumns * kSpriteSize);
    }
    sheet.WritePng(file);
}

}  // namespace spinwright::bake

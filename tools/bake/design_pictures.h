#pragma once

#include <filesystem>

namespace spinwright::bake {

// Writes each design's sprite, and the blank canvas on which the game draws silhouettes to score them.
void BakeDesignPictures(const std::filesystem::path& tables, const std::filesystem::path& resources);

// Writes one PNG of every suit assembled, for judging the designs by eye.
void BakeSuitSheet(const std::filesystem::path& tables, const std::filesystem::path& file);

}  // namespace spinwright::bake

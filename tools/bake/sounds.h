#pragma once

#include <filesystem>

namespace spinwright::bake {

// Writes every sound that `file` describes as a 16-bit WAV resource. One that would clip is refused.
void BakeSounds(const std::filesystem::path& file, const std::filesystem::path& resources);

}  // namespace spinwright::bake

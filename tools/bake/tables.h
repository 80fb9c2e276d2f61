#pragma once

#include <filesystem>

namespace spinwright::bake {

// Writes one JSON resource for each row of the eight tables, and one for each skin's material.
void BakeTables(const std::filesystem::path& tables, const std::filesystem::path& resources);

}  // namespace spinwright::bake

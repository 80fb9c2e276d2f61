#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace spinwright::bake {

// Red, green, blue and straight alpha.
using Pixel = std::array<uint8_t, 4>;

// An image whose rows run from the top down.
struct Picture {
    Picture(int width, int height, Pixel fill) : width(width), height(height), pixels(width * height, fill) {}

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    void WritePng(const std::filesystem::path& file) const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace spinwright::bake

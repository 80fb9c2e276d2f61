#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace spinwright {

// Red, green, blue and straight alpha.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
};

// A picture whose rows run from the bottom up, like its texture coordinates. Its pixels stay readable.
// Shaders see them with premultiplied alpha, so that filtering leaves no dark fringes.
class Texture {
public:
    static constexpr std::string_view kExtension = ".png";
    // With mipmaps; null when the file is unreadable. Only the size is read at once: the pixels wait
    // until they are first needed, since a screen often loads a whole folder to show a few of them, and
    // are let go again once the driver has them.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
    // Asks `paint` for the colour at the texture coordinates of each pixel's centre.
    static std::shared_ptr<Texture> Painted(int width, int height, const std::function<Color(Vec2)>& paint,
                                            TextureOptions options = {});
    static const std::shared_ptr<Texture>& White();

    Texture(int width, int height, Color fill = kClear, TextureOptions options = {});
    // Throws unless there are width times height pixels.
    Texture(int width, int height, std::vector<Pixel> pixels, TextureOptions options = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    const std::vector<Pixel>& Pixels() const;
    // A point outside reads the nearest edge.
    Color GetPixel(int x, int y) const;
    // Replaces a block, given row by row from its bottom. Throws when it does not fit.
    void SetPixels(int x, int y, int width, int height, std::span<const Pixel> block);

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    // Uploads the rows that changed and binds the texture to a unit.
    void Bind(int unit = 0) const;

private:
    Texture(int width, int height, std::filesystem::path file, TextureOptions options);
    std::vector<Pixel>& Decoded() const;

    int width_, height_;
    mutable std::vector<Pixel> pixels_;
    // The file that the pixels still match, and the one that they have yet to be read from.
    std::filesystem::path file_;
    mutable std::filesystem::path pending_file_;
    TextureOptions options_;
    mutable render::GpuObject gpu_{render::GpuObject::Kind::Texture};
    mutable int first_stale_row_ = 0, end_stale_row_ = 0;
};

// A rectangle of a texture, for images and sprite renderers.
struct Sprite {
    static constexpr std::string_view kExtension = ".png";
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);
    // The whole of a texture.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture, Vec4 border = Vec4(0));

    std::string name;
    std::shared_ptr<Texture> texture;
    // In pixels from the texture's bottom left.
    Box2 rect;
    // The nine-slice borders in pixels: left, bottom, right, top.
    Vec4 border{0};
    float pixels_per_unit = 100;

    Vec2 Size() const { return rect.Size(); }
    Box2 Uv() const { return {rect.min / texture->Size(), rect.max / texture->Size()}; }
};

}  // namespace spinwright

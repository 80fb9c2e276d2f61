#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/per_run.h"

namespace spinwright {
namespace {

struct WhiteTexture {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1, kWhite);
};

// Files keep their top row first.
std::vector<Pixel> FlipRows(const void* rows, int width, int height) {
    std::vector<Pixel> flipped(static_cast<std::size_t>(width) * height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        std::copy_n(static_cast<const Pixel*>(rows) + y * width, width, &flipped[(height - 1 - y) * width]);
    }
    return flipped;
}

Pixel Premultiplied(Pixel p) {
    return Pixel((p.r * p.a + 127) / 255, (p.g * p.a + 127) / 255, (p.b * p.a + 127) / 255, p.a);
}

}  // namespace

Pixel ToPixel(Color color) {
    return Pixel(glm::clamp(color.AsVec4(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load(file.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!rows) return nullptr;
    return std::make_shared<Texture>(width, height, FlipRows(rows.get(), width, height),
                                     TextureOptions{.mipmaps = true});
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, const std::function<Color(Vec2)>& paint,
                                          TextureOptions options) {
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(ToPixel(paint((Vec2(x, y) + 0.5f) / Vec2(width, height))));
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), options);
}

const std::shared_ptr<Texture>& Texture::White() {
    return PerRun<WhiteTexture>().texture;
}

Texture::Texture(int width, int height, Color fill, TextureOptions options)
    : Texture(width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, ToPixel(fill)),
              options) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels, TextureOptions options)
    : width_(width), height_(height), pixels_(std::move(pixels)), options_(options) {
    if (width <= 0 || height <= 0 || pixels_.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("a texture's pixels do not match its size");
    }
}

Color Texture::GetPixel(int x, int y) const {
    const Vec4 value =
        Vec4(pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)]) / 255.0f;
    return {value.r, value.g, value.b, value.a};
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Pixel> block) {
    if (std::min({x, y, width, height}) < 0 || x + width > width_ || y + height > height_ ||
        std::ssize(block) != width * height) {
        throw std::out_of_range("a block of pixels does not fit its texture");
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(block.begin() + row * width, width, pixels_.begin() + (y + row) * width_ + x);
    }
    first_stale_row_ = end_stale_row_ == 0 ? y : std::min(first_stale_row_, y);
    end_stale_row_ = std::max(end_stale_row_, y + height);
}

void Texture::SavePng(const std::filesystem::path& file) const {
    const std::vector<Pixel> rows = FlipRows(pixels_.data(), width_, height_);
    if (!stbi_write_png(file.c_str(), width_, height_, 4, rows.data(), width_ * 4)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Texture::Bind(int unit) const {
    const bool fresh = gpu_.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu_.Id());
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Blending two mipmap levels would double the cost of every sample on a software renderer.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        first_stale_row_ = 0;
        end_stale_row_ = height_;
    }
    if (end_stale_row_ > first_stale_row_) {
        std::vector<Pixel> rows(pixels_.begin() + first_stale_row_ * width_,
                                pixels_.begin() + end_stale_row_ * width_);
        std::ranges::transform(rows, rows.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_stale_row_, width_, end_stale_row_ - first_stale_row_,
                        GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    first_stale_row_ = end_stale_row_ = 0;
    glActiveTexture(GL_TEXTURE0);
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    auto texture = Texture::FromFile(file);
    if (!texture) return nullptr;
    auto sprite = Of(std::move(texture));
    sprite->name = file.stem();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture, Vec4 border) {
    const Box2 whole{{0, 0}, texture->Size()};
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = whole, .border = border});
}

}  // namespace spinwright

/*
 * Holds pictures in memory with straight alpha and sends them to GL premultiplied when they are
 * bound. Readers go through Decoded, which loads a file's pixels when they are first needed.
 * SetPixels changes them and widens a range of stale rows, which the next Bind uploads before it
 * rebuilds the mipmaps. A picture that still matches its file is emptied after the upload and read
 * again on demand. Bind needs a current GL context; the other methods work on memory and files.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <bit>

#include "engine/core/per_run.h"
#include "platform/log.h"

namespace spinwright {
namespace {

struct WhiteTexture {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1, kWhite);
};

// Files keep their top row first.
std::vector<Pixel> FlipRows(const void* rows, int width, int height) {
    // Flipping twice restores the order, so loading and saving share this.
    std::vector<Pixel> flipped(static_cast<std::size_t>(width) * height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        std::copy_n(static_cast<const Pixel*>(rows) + y * width, width, &flipped[(height - 1 - y) * width]);
    }
    return flipped;
}

// The driver could make the levels itself, but a software one then draws each of them, and waits for
// what the frame has drawn so far before every level.
void UploadMipmaps(std::vector<Pixel> level, int width, int height) {
    // Expects the whole of level 0, already premultiplied, and storage for all the levels. Sides
    // are halved downwards but stay at least 1, as GL sizes its levels: 5 by 2 is followed by 2 by
    // 1 and then 1 by 1.
    for (int index = 1; width > 1 || height > 1; ++index) {
        const int half_width = std::max(1, width / 2), half_height = std::max(1, height / 2);
        std::vector<Pixel> half(static_cast<std::size_t>(half_width) * half_height);
        for (int y = 0; y < half_height; ++y) {
            // The clamps matter once a side is down to 1: at height 1 both rows are row 0, which
            // then counts twice, and the sum still has four terms.
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < half_width; ++x) {
                const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
                const glm::uvec4 sum =
                    glm::uvec4(level[y0 * width + x0]) + glm::uvec4(level[y0 * width + x1]) +
                    glm::uvec4(level[y1 * width + x0]) + glm::uvec4(level[y1 * width + x1]);
                // Four bytes can add up to 1020, hence the wider sum. Adding 2 rounds to the
                // nearest: 1, 1, 0 and 0 give (2 + 2) / 4 = 1.
                half[y * half_width + x] = Pixel((sum + 2u) / 4u);
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, half_width, half_height, GL_RGBA, GL_UNSIGNED_BYTE,
                        half.data());
        level = std::move(half);
        width = half_width;
        height = half_height;
    }
}

Pixel Premultiplied(Pixel p) {
    // The products are computed as int, so they do not overflow a byte. Adding 127 rounds to the
    // nearest: 200 at alpha 128 gives 25727 / 255 = 100, while alpha 255 leaves 200 as it was.
    return Pixel((p.r * p.a + 127) / 255, (p.g * p.a + 127) / 255, (p.b * p.a + 127) / 255, p.a);
}

}  // namespace

Pixel ToPixel(Color color) {
    // Clamping comes first so that the result fits a byte. The added half rounds, as the
    // conversion cuts off: 0.5 becomes 128, and 1 becomes 255.5 and so 255.
    return Pixel(glm::clamp(color.AsVec4(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(file.c_str(), &width, &height, &channels) || width <= 0 || height <= 0) return nullptr;
    // The constructor is private, out of reach of make_shared.
    return std::shared_ptr<Texture>(new Texture(width, height, file, TextureOptions{.mipmaps = true}));
}

// Members are initialised in the order of their declaration, so file_ copies the path before
// pending_file_ takes it over.
Texture::Texture(int width, int height, std::filesystem::path file, TextureOptions options)
    : width_(width), height_(height), file_(file), pending_file_(std::move(file)), options_(options) {}

// An empty pending_file_ means that pixels_ is up to date. The result refers to pixels_ itself,
// which Bind may empty, so it must not be held across a Bind.
std::vector<Pixel>& Texture::Decoded() const {
    if (pending_file_.empty()) return pixels_;
    int width = 0, height = 0, channels = 0;
    // The 4 asks for four channels whatever the file has, to match Pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load(pending_file_.c_str(), &width, &height, &channels, 4), stbi_image_free);
    // A file spoilt since its size was read shows as clear rather than as garbage.
    if (rows && width == width_ && height == height_) {
        pixels_ = FlipRows(rows.get(), width, height);
    } else {
        Log::Fault("Unreadable picture: {}", pending_file_.string());
        pixels_.assign(static_cast<std::size_t>(width_) * height_, Pixel(0));
    }
    // Cleared after a failure too, so a bad file is not tried again until Bind has emptied the
    // pixels.
    pending_file_.clear();
    return pixels_;
}

const std::vector<Pixel>& Texture::Pixels() const {
    return Decoded();
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, const std::function<Color(Vec2)>& paint,
                                          TextureOptions options) {
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Row 0 is the bottom one. With a width of 4, the first pixel is asked for at u = 0.5 / 4
        // = 0.125.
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
    // The member is measured because the parameter has been moved from.
    if (width <= 0 || height <= 0 || pixels_.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("a texture's pixels do not match its size");
    }
}

Color Texture::GetPixel(int x, int y) const {
    const Vec4 value =
        Vec4(Decoded()[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)]) / 255.0f;
    return {value.r, value.g, value.b, value.a};
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Pixel> block) {
    if (std::min({x, y, width, height}) < 0 || x + width > width_ || y + height > height_ ||
        std::ssize(block) != width * height) {
        throw std::out_of_range("a block of pixels does not fit its texture");
    }
    // Reads the file if that is still to be done, so that the pixels around the block are kept.
    // With file_ empty, Bind no longer drops the pixels; a reread would lose this change.
    std::vector<Pixel>& pixels = Decoded();
    file_.clear();
    for (int row = 0; row < height; ++row) {
        std::copy_n(block.begin() + row * width, width, pixels.begin() + (y + row) * width_ + x);
    }
    // The stale rows are one half-open range, and an end of 0 means that there are none. Changing
    // rows 2 to 3 and then 10 to 11 gives 2 to 12, so the rows between are sent as well.
    first_stale_row_ = end_stale_row_ == 0 ? y : std::min(first_stale_row_, y);
    end_stale_row_ = std::max(end_stale_row_, y + height);
}

void Texture::SavePng(const std::filesystem::path& file) const {
    const std::vector<Pixel> rows = FlipRows(Decoded().data(), width_, height_);
    if (!stbi_write_png(file.c_str(), width_, height_, 4, rows.data(), width_ * 4)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Texture::Bind(int unit) const {
    const bool fresh = gpu_.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu_.Id());
    if (fresh) {
        // Every level at once: defining them one by one makes the driver move the picture each time.
        const int levels = options_.mipmaps ? std::bit_width(unsigned(std::max(width_, height_))) : 1;
        // With mipmaps this makes as many levels as UploadMipmaps fills: for 5 by 2, bit_width(5)
        // = 3.
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width_, height_);
        // Blending two mipmap levels would double the cost of every sample on a software renderer.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        // New storage has no content yet, so the whole picture is due, whatever was changed
        // before.
        first_stale_row_ = 0;
        end_stale_row_ = height_;
    }
    if (end_stale_row_ > first_stale_row_) {
        const std::vector<Pixel>& pixels = Decoded();
        const bool whole = first_stale_row_ == 0 && end_stale_row_ == height_;
        // A copy, because pixels_ has to keep its straight alpha.
        std::vector<Pixel> rows(pixels.begin() + first_stale_row_ * width_,
                                pixels.begin() + end_stale_row_ * width_);
        std::ranges::transform(rows, rows.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_stale_row_, width_, end_stale_row_ - first_stale_row_,
                        GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        if (options_.mipmaps) {
            // Every level is made afresh from the whole picture.
            if (!whole) {
                rows = pixels;
                std::ranges::transform(rows, rows.begin(), Premultiplied);
            }
            UploadMipmaps(std::move(rows), width_, height_);
        }
        // Only a picture that was never changed still has its file_. Setting pending_file_ makes
        // the next Decoded read it again.
        if (!file_.empty()) {
            pixels_ = {};
            pending_file_ = file_;
        }
    }
    first_stale_row_ = end_stale_row_ = 0;
    // Unit 0 is made active again for code that binds without choosing a unit; this texture stays
    // bound to its own.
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
    // Measured before the texture pointer is moved away below.
    const Box2 whole{{0, 0}, texture->Size()};
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = whole, .border = border});
}

}  // namespace spinwright

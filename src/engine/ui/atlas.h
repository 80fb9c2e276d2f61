#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace spinwright::ui {

// How much of each pixel a glyph or a corner covers. Rows run from the bottom up.
struct Coverage {
    glm::ivec2 size{0};
    // From a glyph's origin to the bottom left pixel.
    glm::ivec2 offset{0};
    std::vector<std::uint8_t> values;
};

// One white texture for every glyph and rounded corner, drawn on demand at the window's real pixels, so that
// texts and shapes share their draw calls.
class Atlas {
public:
    struct Entry {
        Box2 uv;
        Vec2 size{0};
        Vec2 offset{0};
    };
    // Glyphs and corners each pack their parameters into a key; this bit keeps the two apart.
    static constexpr std::uint64_t kCornerKey = 1ull << 63;

    Atlas() { Reset(); }

    // The entry is empty when there is no room; the atlas is then full.
    Entry Find(std::uint64_t key, const std::function<Coverage()>& draw);
    bool IsFull() const { return full_; }
    // Forgets every entry; with `grow` it also becomes larger, up to a limit.
    void Reset(bool grow = false);

    const Texture& GetTexture() const { return *texture_; }
    // Where it is solid.
    Vec2 WhiteUv() const { return 2.0f / texture_->Size(); }

private:
    Entry Store(const Coverage& coverage);

    int side_ = 1024;
    std::unique_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    glm::ivec2 pen_{0};
    int shelf_height_ = 0;
    bool full_ = false;
};

}  // namespace spinwright::ui

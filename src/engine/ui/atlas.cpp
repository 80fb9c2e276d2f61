/*
 * Packs coverage bitmaps into one texture in rows, called shelves, from the bottom up, and
 * remembers where each key went. When a bitmap finds no room the atlas is marked full until
 * `Reset`, which replaces the texture and so makes earlier entries and texture references useless.
 */
#include "engine/ui/atlas.h"

namespace spinwright::ui {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kGutter = 1;

}  // namespace

Atlas::Entry Atlas::Find(std::uint64_t key, const std::function<Coverage()>& draw) {
    const auto found = entries_.find(key);
    // An empty result is remembered too, so a key that found no room stays empty until `Reset`.
    return found != entries_.end() ? found->second : entries_[key] = Store(draw());
}

void Atlas::Reset(bool grow) {
    if (grow) side_ = std::min(side_ * 2, kLargestSide);
    texture_ = std::make_unique<Texture>(side_, side_);
    entries_.clear();
    pen_ = {0, 0};
    shelf_height_ = 0;
    full_ = false;
    // Must be the first block stored: `WhiteUv` points at (2, 2), the middle of these 4 by 4 solid
    // pixels.
    Store({.size = {4, 4}, .values = std::vector<std::uint8_t>(16, 255)});
}

Atlas::Entry Atlas::Store(const Coverage& coverage) {
    const glm::ivec2 size = coverage.size;
    if (coverage.values.empty()) return {};
    if (pen_.x + size.x > side_) {
        pen_ = {0, pen_.y + shelf_height_ + kGutter};
        shelf_height_ = 0;
    }
    if (size.x > side_ || pen_.y + size.y > side_) {
        full_ = true;
        return {};
    }
    std::vector<Pixel> block;
    block.reserve(coverage.values.size());
    for (const std::uint8_t value : coverage.values) block.emplace_back(255, 255, 255, value);
    texture_->SetPixels(pen_.x, pen_.y, size.x, size.y, block);
    const Entry entry{
        {Vec2(pen_) / texture_->Size(), Vec2(pen_ + size) / texture_->Size()}, size, coverage.offset};
    pen_.x += size.x + kGutter;
    shelf_height_ = std::max(shelf_height_, size.y);
    return entry;
}

}  // namespace spinwright::ui

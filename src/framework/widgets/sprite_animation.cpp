/*
 * Plays sprite strips and passes what a sprite renderer holds on to a UI image. Flipbook cuts the
 * strip once and picks a frame by the clock; the other two components copy a sprite or a material
 * across on each frame while their flag is set.
 */
#include "framework/widgets/sprite_animation.h"

#include "engine/core/game_time.h"
#include "framework/resources/res_manager.h"

namespace spinwright {

Flipbook::Flipbook(const std::string& strip_path, float frames_per_second)
    : frames_per_second_(frames_per_second) {
    const auto strip = ResManager::Instance().GetRes<Sprite>(strip_path);
    if (!strip) return;
    const float side = strip->Size().y;
    // Frames are as wide as the strip is high, and a narrower remainder is dropped: 250 by 64
    // gives three frames.
    for (float left = 0; left + side <= strip->Size().x; left += side) {
        frames_.push_back(std::make_shared<Sprite>(*strip));
        frames_.back()->rect = {{left, 0}, {left + side, side}};
    }
}

void Flipbook::OnFrame() {
    if (frames_.empty()) return;
    // Taken from the game clock, not counted up: at 2.6 s and 10 frames a second it is 26, which
    // in a strip of four shows frame 2.
    const auto frame = static_cast<std::size_t>(GameTime::Now() * frames_per_second_);
    Object().Require<SpriteRenderer>().sprite = frames_[frame % frames_.size()];
}

void FrameCartoon::OnFirstFrame() {
    sprites = Object().Require<SpriteRenderer>();
    // The renderer now serves only as the source of the sprite; the image does the showing.
    sprites->SetEnabled(false);
    sprites->material = nullptr;
    image = Object().Require<ui::Image>();
}

void FrameCartoon::OnFrame() {
    if (isPlay) image->SetSprite(sprites->sprite);
}

void PlayAnim::OnFirstFrame() {
    spriteMat = Object().Require<SpriteRenderer>().material;
}

void PlayAnim::OnFrame() {
    if (IsPlay) Object().Require<ui::Image>().SetMaterial(spriteMat);
}

}  // namespace spinwright

#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace spinwright {

// Runs the sprite renderer on its object through the square frames of a strip, for ever.
class Flipbook : public Component {
public:
    Flipbook(const std::string& strip_path, float frames_per_second);

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    std::vector<std::shared_ptr<Sprite>> frames_;
    float frames_per_second_;
};

// Shows the sprite renderer's sprite through the image on the same object.
class FrameCartoon : public Component {
public:
    bool isPlay = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SpriteRenderer> sprites;
    Ref<ui::Image> image;
};

// Gives the image on its object the material of the sprite renderer there.
class PlayAnim : public Component {
public:
    bool IsPlay = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::shared_ptr<Material> spriteMat;
};

}  // namespace spinwright

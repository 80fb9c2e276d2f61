#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace spinwright {
struct Sprite;
}

namespace spinwright::ui {

// Shows a sprite, without stretching its borders. With neither a sprite nor a material it shows nothing.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Loads the sprite at that resource path.
    void LoadSprite(const std::string& path);

    // docs/screens.md says what the material's shader is given.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    void OnPopulateMesh(VertexBuilder& mesh) override;

    bool preserve_aspect = false;
    // The part of the picture that shows, from the left.
    float fill_amount = 1;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Material> material_;
};

// Stretches a whole texture over its rectangle; without one it shows nothing.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void OnPopulateMesh(VertexBuilder& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace spinwright::ui

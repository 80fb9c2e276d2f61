#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace spinwright {

enum class Blend { Opaque, Alpha, Additive };
enum class Cull { Back, Front, None };

// A shader with values for its uniforms and the state to draw with. Materials are shared, so copy one
// before changing it for a single object.
class Material {
public:
    // Lower queues are drawn first; from kTransparentQueue on, a queue is drawn far to near.
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kDecalQueue = 2500;
    static constexpr int kTransparentQueue = 3000;
    static constexpr int kOverlayQueue = 4000;

    // A blended material is two-sided, writes no depth and is in the transparent queue.
    static std::shared_ptr<Material> Create(const std::string& shader, Blend blend = Blend::Opaque);
    // Colour times vertex colour times texture, with no lighting.
    static std::shared_ptr<Material> Unlit(Color color = kWhite, Blend blend = Blend::Alpha,
                                           std::shared_ptr<Texture> texture = nullptr);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string name;
    std::shared_ptr<Shader> shader;
    // The uniforms u_color and u_texture. No texture reads as white.
    Color color = kWhite;
    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depth_test = true;
    bool depth_write = true;
    int queue = kOpaqueQueue;
    // Blended detail of its own, such as text, which the pass that smooths edges leaves as it is.
    bool sharp = false;

    // Any other uniform, by its name in the shader. Every material of a shader has to set the same ones.
    using Value = std::variant<int, float, Vec2, Vec3, Vec4, Color>;
    void Set(const std::string& uniform, Value value) { values_[uniform] = value; }
    // Zero when it is not set, or is no float.
    float GetFloat(const std::string& uniform) const;

    // Puts the shader, its uniforms and the state into effect; false when the shader is broken.
    // An opacity below 1 fades even an opaque material.
    bool Apply(float opacity = 1) const;
    // While on, a sharp material clears the target's alpha wherever it draws, which marks the pixels for
    // that pass. Only a target that the pass reads has to keep its alpha at 1 everywhere else.
    static void MarkSharpPixels(bool on);

private:
    std::map<std::string, Value> values_;
};

}  // namespace spinwright

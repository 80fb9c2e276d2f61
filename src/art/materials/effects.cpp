/*
 * Paints the looks of particles and trails in code and sets up the emitters that use them. Cover
 * gives the shape of each speck, MaterialOf paints it on first use and keeps the material for
 * later calls, and the Add functions combine such a material with their settings on a new child of
 * the parent.
 */
#include "art/materials/effects.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace spinwright::art {
namespace {

// The speck's cover at a point from -1 to 1.
float Cover(Speck speck, Vec2 at) {
    // near falls from 1 at the centre to 0 at radius 1. The results are not held within 0 to 1
    // here: Ember gives 2.2 at its centre, and a Shard is negative outside its edges.
    const float radius = glm::length(at), near = Clamp01(1 - radius);
    switch (speck) {
        case Speck::Ember: return near * near * 2.2f;
        // The product x * y is 0 along both axes, which makes the four rays. At (0.3, 0.3) the
        // exponential has already dropped to about 0.0003.
        case Speck::Glint: return near * (near * near * near + 1.6f * std::exp(-90 * std::abs(at.x * at.y)));
        case Speck::Dust: return glm::smoothstep(0.0f, 1.0f, near);
        // A crescent: inside a circle of radius 0.9 and outside a smaller one set off centre. The
        // factor of 16 takes the cover from 0 to 1 within 1/16, about two texels of the 64 across.
        case Speck::Shaving: return std::min(0.9f - radius, glm::length(at - Vec2(0.25f, 0.1f)) - 0.72f) * 16;
        case Speck::Shard: break;
    }
    // The smallest of three half-planes is positive only inside the triangle that they enclose.
    return std::min({at.y + 0.55f, 0.6f - at.x * 1.1f - at.y * 0.5f, 0.5f + at.x - at.y * 0.8f}) * 16;
}

struct Specks {
    std::map<Speck, std::shared_ptr<Material>> materials;
};

}  // namespace

const std::shared_ptr<Material>& MaterialOf(Speck speck) {
    // The map keeps its entries in place as it grows, so the reference returned stays valid when
    // other specks are added.
    auto& material = PerRun<Specks>().materials[speck];
    if (!material) {
        const bool shines = speck == Speck::Ember || speck == Speck::Glint;
        const auto paint = [speck](Vec2 uv) { return kWhite.WithAlpha(Cover(speck, uv * 2.0f - 1.0f)); };
        material = Material::Unlit(kWhite, shines ? Blend::Additive : Blend::Alpha,
                                   Texture::Painted(64, 64, paint, {.mipmaps = true}));
    }
    return material;
}

std::shared_ptr<Material> TrailMaterial(Color color) {
    const auto paint = [color](Vec2 uv) {
        // Runs from 0 at both edges of the band to 1 along its middle. Halfway out, at 0.5, the
        // white is almost gone and the alpha is 0.35. Nothing varies along u, so one texel is
        // enough there.
        const float middle = 1 - std::abs(uv.y * 2 - 1);
        return Lerp(color, kWhite, 0.7f * std::pow(middle, 7.0f)).WithAlpha(1.4f * middle * middle);
    };
    // Each call paints a new texture, unlike MaterialOf, so keep the result instead of asking
    // again every frame.
    return Material::Unlit(kWhite, Blend::Additive, Texture::Painted(1, 64, paint, {.mipmaps = true}));
}

ParticleEmitter& AddSparkBurst(SceneObject& parent, float reach) {
    // Speed, size and gravity all grow with reach while the lifetimes stay the same, so the burst
    // keeps its shape at any scale. A reach of 2 gives speeds from 3 to 9.
    const ParticleSettings sparks{.burst = 44,
                                  .lifetime = {0.25f, 0.6f},
                                  .speed = Vec2(1.5f, 4.5f) * reach,
                                  .size = Vec2(0.03f, 0.055f) * reach,
                                  .color = Color::Hex(0xfff3c4),
                                  .other_color = Color::Hex(0xff9a30),
                                  .spread = 95,
                                  .gravity = {0, -4 * reach, 0},
                                  .drag = 3,
                                  .end_size = 0.4f,
                                  .stretch = 0.1f};
    return parent.AddChild("Sparks").Add<ParticleEmitter>(sparks, MaterialOf(Speck::Ember));
}

ParticleEmitter& AddGlints(SceneObject& parent, Vec3 half_extent, Color color) {
    // Half the diagonal of the box sets the scale: a half extent of (1, 2, 2) gives 3, and so
    // glints from 0.45 to 1.05 in size.
    const float size = glm::length(half_extent);
    const ParticleSettings glints{.rate = 6,
                                  .play_on_enable = true,
                                  .lifetime = {0.6f, 1.2f},
                                  .speed = Vec2(0.05f, 0.15f) * size,
                                  .size = Vec2(0.15f, 0.35f) * size,
                                  .color = color,
                                  .half_extent = half_extent,
                                  .spread = 20,
                                  .fade_in = 0.4f,
                                  .fade_out = 0.6f,
                                  .follow_emitter = true};
    return parent.AddChild("Glints").Add<ParticleEmitter>(glints, MaterialOf(Speck::Glint));
}

ParticleEmitter& AddFireflies(SceneObject& parent, Vec3 center, Vec3 half_extent) {
    // Sizes and speeds are fixed here, so a larger box looks sparser. The burst fills the air at
    // once; the rate alone would need seconds to build up the 18 to 42 motes that these lifetimes
    // sustain.
    const ParticleSettings motes{.rate = 6,
                                 .burst = 20,
                                 .play_on_enable = true,
                                 .lifetime = {3, 7},
                                 .speed = {0.04f, 0.16f},
                                 .size = {0.03f, 0.075f},
                                 .color = Color::Hex(0xffd98a, 0.9f),
                                 .other_color = Color::Hex(0xff9a4a, 0.5f),
                                 .half_extent = half_extent,
                                 .spread = 80,
                                 .fade_in = 0.2f,
                                 .follow_emitter = true};
    return parent.AddChild("Fireflies", center).Add<ParticleEmitter>(motes, MaterialOf(Speck::Ember));
}

}  // namespace spinwright::art

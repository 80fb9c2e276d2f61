/*
 * Makes the shared surface materials, one for each finish, when they are first asked for.
 * MaterialOf looks in the palette and calls Make on a miss; Make paints a tiling texture from
 * noise or borrows that of another finish through MaterialOf. Changing the timber, cloth or stone
 * texture therefore changes each finish that borrows it.
 */
#include "art/materials/paints.h"

#include <array>

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace spinwright::art {
namespace {

// Smooth values from -0.5 to 0.5 that tile over the unit square.
class TilingNoise {
public:
    TilingNoise() {
        // The fixed seed gives every instance the same values, so the textures come out alike each
        // time.
        RandomSource random(11);
        for (float& value : values_) value = random.Value() - 0.5f;
    }

    // Blends the four lattice values around the point, with eased weights to hide the lattice. uv
    // must not be negative, since the cast truncates towards 0 and the remainder could then give a
    // negative index.
    float operator()(Vec2 uv, glm::ivec2 cells) const {
        const Vec2 at = uv * Vec2(cells);
        const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(at));
        const auto corner = [&](int x, int y) {
            // Wrapping by the cell count is what makes the noise tile: with 6 cells, u = 0.95 lies
            // at 5.7 and blends column 5 with column 0.
            const glm::ivec2 cell = (glm::ivec2(at) + glm::ivec2(x, y)) % cells;
            return values_[(cell.y * 67 + cell.x) % values_.size()];
        };
        return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
    }

private:
    std::array<float, 4096> values_;
};

// The grain runs along u.
float Grain(const TilingNoise& noise, Vec2 uv) {
    // A sawtooth with 14 rings across v, bent by the noise. The count must be whole, or the rings
    // would not meet at the seam.
    const float season = glm::fract(uv.y * 14 + noise(uv, {2, 5}) * 3.2f + noise(uv, {7, 12}) * 0.5f);
    // Squaring makes each ring darken slowly and then jump back to light. The noise of 6 by 128
    // cells adds fine streaks, long in u and narrow in v.
    return 0.93f - 0.13f * season * season + 0.11f * noise(uv, {6, 128}) + 0.1f * noise(uv, {2, 9});
}

float Weave(const TilingNoise& noise, Vec2 uv) {
    // Two noises stretched in opposite directions cross like threads. Together they span -1 to 1,
    // so the brightness stays between 0.86 and 1.
    return 0.93f + 0.07f * (noise(uv, {128, 16}) + noise(uv, {16, 128}));
}

float Mottle(const TilingNoise& noise, Vec2 uv) {
    // Adds coarse, middling and fine spots, each weaker than the one before, for a brightness
    // between 0.69 and 1.03.
    return 0.86f + 0.16f * noise(uv, {6, 6}) + 0.1f * noise(uv, {20, 20}) + 0.08f * noise(uv, {64, 64});
}

std::shared_ptr<Texture> Tile(int size, float (*brightness)(const TilingNoise&, Vec2)) {
    const TilingNoise noise;
    const auto paint = [&](Vec2 uv) { return Lerp(kBlack, kWhite, brightness(noise, uv)); };
    return Texture::Painted(size, size, paint, {.mipmaps = true, .repeat = true});
}

std::shared_ptr<Material> Matte(std::shared_ptr<Texture> texture, const char* shader = "matte") {
    auto material = Material::Create(shader);
    material->texture = std::move(texture);
    return material;
}

std::shared_ptr<Material> Glossy(std::shared_ptr<Texture> texture, float gloss, float metal) {
    auto material = Material::Create("glossy");
    material->texture = std::move(texture);
    material->Set("u_gloss", gloss);
    material->Set("u_metal", metal);
    return material;
}

std::shared_ptr<Material> BlobShadow() {
    const auto blob = [](Vec2 uv) {
        // Solid up to 0.1 from the centre and clear from 0.5, so the shadow fades out before the
        // edge of its square.
        return kWhite.WithAlpha(1 - glm::smoothstep(0.1f, 0.5f, glm::length(uv - 0.5f)));
    };
    auto material = Material::Unlit(kWhite, Blend::Alpha, Texture::Painted(64, 64, blob, {.mipmaps = true}));
    material->queue = Material::kDecalQueue;
    return material;
}

// Blended, to fade a cord thinner than a pixel, but as solid as the rest where it is not.
std::shared_ptr<Material> Cord() {
    auto material = Material::Create("cord", Blend::Alpha);
    material->cull = Cull::Back;
    material->depth_write = true;
    return material;
}

// Borrowing a texture calls back into MaterialOf. This ends because Timber, Cloth and Stone paint
// their own; a new finish must not close a circle of borrowers.
std::shared_ptr<Material> Make(Finish finish) {
    switch (finish) {
        case Finish::Timber: return Matte(Tile(256, Grain));
        case Finish::Boards: return Matte(MaterialOf(Finish::Timber)->texture, "boards");
        case Finish::Cloth: return Matte(Tile(128, Weave));
        case Finish::Stone: return Matte(Tile(128, Mottle));
        case Finish::Paving: return Matte(MaterialOf(Finish::Stone)->texture, "paving");
        case Finish::Varnish: return Glossy(MaterialOf(Finish::Timber)->texture, 0.5f, 0);
        case Finish::Lacquer: return Glossy(MaterialOf(Finish::Cloth)->texture, 0.85f, 0);
        case Finish::Inlay: {
            auto material = Material::Create("inlay");
            material->texture = MaterialOf(Finish::Cloth)->texture;
            material->Set("u_ring", Vec2(0.6f, 0.62f));
            material->Set("u_ring_color", paint::kBrass.color);
            return material;
        }
        case Finish::Metal: return Glossy(MaterialOf(Finish::Cloth)->texture, 0.75f, 1);
        case Finish::Paper: return Material::Create("paper");
        case Finish::Cord: return Cord();
        case Finish::Glow: return Material::Unlit(kWhite, Blend::Opaque);
        case Finish::Shadow: return BlobShadow();
        case Finish::Halo: break;
    }
    return Material::Create("halo", Blend::Additive);
}

struct Palette {
    std::map<Finish, std::shared_ptr<Material>> materials;
};

}  // namespace

const std::shared_ptr<Material>& MaterialOf(Finish finish) {
    // Make may add other finishes while this reference is held. A std::map leaves existing entries
    // where they are; a container that moves them would break the assignment below.
    auto& material = PerRun<Palette>().materials[finish];
    if (!material) material = Make(finish);
    return material;
}

}  // namespace spinwright::art

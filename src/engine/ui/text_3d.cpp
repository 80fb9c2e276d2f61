/*
 * Shows rich text in a scene as one sprite whose texture is painted on the CPU. The setters only
 * store values and mark the picture as stale; OnLateFrame then lays the text out, stamps its
 * glyphs onto a sheet and hands the new sprite to a child object. That child is made when the
 * component is first enabled and is afterwards only shown and hidden.
 */
#include "engine/ui/text_3d.h"

#include "engine/core/per_run.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instances.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_layout.h"

namespace spinwright::ui {
namespace {

// A picture being painted, with premultiplied alpha.
struct Sheet {
    void Stamp(const Coverage& glyph, glm::ivec2 origin, Color color) {
        for (int i = 0; i < std::ssize(glyph.values); ++i) {
            const glm::ivec2 at = origin + glyph.offset + glm::ivec2(i % glyph.size.x, i / glyph.size.x);
            // Pixels that fall outside the sheet are skipped.
            if (at != glm::clamp(at, glm::ivec2(0), size - 1)) continue;
            Vec4& pixel = pixels[at.y * size.x + at.x];
            // Mixing towards the opaque colour also raises alpha, which keeps the pixel
            // premultiplied: white at half strength on an empty pixel gives 0.5 in all four
            // channels.
            pixel = glm::mix(pixel, color.WithAlpha(1).AsVec4(), color.a * float(glyph.values[i]) / 255);
        }
    }

    std::shared_ptr<Texture> ToTexture() const {
        std::vector<Pixel> straight;
        for (const Vec4& pixel : pixels) {
            // Divides alpha out again, so that 0.5 grey at 0.5 alpha is stored as white at 0.5.
            // Empty pixels are left out of the division by zero.
            straight.push_back(
                ToPixel(pixel.a > 0 ? Color{pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a}
                                    : kClear));
        }
        return std::make_shared<Texture>(size.x, size.y, std::move(straight),
                                         TextureOptions{.mipmaps = true});
    }

    // Must stay ahead of the pixels, whose initialiser reads it.
    glm::ivec2 size;
    std::vector<Vec4> pixels = std::vector(size.x * size.y, Vec4(0));
};

// Its strokes are finer than the edges that the smoothing pass is for.
struct LetterMaterial {
    LetterMaterial() { material->sharp = true; }

    std::shared_ptr<Material> material = Material::Create("letters", Blend::Alpha);
};

std::shared_ptr<Texture> PaintTexture(const std::string& text, const TextStyle& style) {
    // One layout unit is one texture pixel here. In an unbounded room only newlines break lines,
    // and nothing shrinks.
    const TextLayout layout = LayOutText(ParseRichText(text), style, Vec2(kUnbounded));
    // Leaves space for what reaches beyond the measured box. At size 48 it is 12 pixels a side,
    // and an outline needs about 3.4.
    const Vec2 margin(style.size / 4);
    Sheet sheet{layout.size + 2.0f * margin};
    // All outlines go down before the first letter, so that none covers a neighbour.
    for (const bool outline : {true, false}) {
        if (outline && style.outline.a <= 0) continue;
        ForEachLetter(layout, style, {margin, margin + layout.size}, [&](const Letter& letter, Vec2 origin) {
            sheet.Stamp(PerRun<Fonts>().Rasterise(style.font, letter.code, style.size,
                                                  style.bold || letter.bold, outline),
                        glm::round(origin), outline ? style.outline : letter.color.value_or(style.color));
        });
    }
    return sheet.ToTexture();
}

}  // namespace

Text3D::Text3D(std::string text, float letter_height, const TextStyle& style)
    : text_(std::move(text)), letter_height_(letter_height), style_(style) {}

void Text3D::SetText(std::string text) {
    // Compared before the move, and or-ed so that an earlier change still waiting to be painted is
    // not forgotten.
    stale_ |= text != text_;
    text_ = std::move(text);
}

std::string Text3D::PlainText() const {
    return PlainTextOf(ParseRichText(text_));
}

void Text3D::SetColor(Color color) {
    stale_ |= color != style_.color;
    style_.color = color;
}

void Text3D::OnEnable() {
    Instances<Text3D>::Add(*this);
    if (!face_) {
        auto& letters = Object().AddChild("Letters").Add<SpriteRenderer>();
        letters.material = PerRun<LetterMaterial>().material;
        face_ = letters.Object();
    }
    face_->SetActive(true);
}

void Text3D::OnLateFrame() {
    // Clearing the mark here makes several changes between two calls cost a single painting.
    if (!std::exchange(stale_, false)) return;
    const auto sprite = Sprite::Of(PaintTexture(text_, style_));
    // Makes the font size come out at the letter height: 48 pixels over 0.3 units are 160 pixels
    // per unit.
    sprite->pixels_per_unit = style_.size / letter_height_;
    face_->Require<SpriteRenderer>().sprite = sprite;
}

void Text3D::OnDisable() {
    Instances<Text3D>::Remove(*this);
    if (face_) face_->SetActive(false);
}

}  // namespace spinwright::ui

/*
 * Builds the small display widgets of the kit, such as labels, icons, tags, counters and notes.
 * Most methods hang a named child under the builder's own widget, add components to it and return
 * the part that a caller may still want to change; Frame instead dresses the widget itself. The
 * composite ones reuse Label, Icon and Box, whose fixed child names let other code find the parts
 * later. Glow and Divider share one pair of painted sprites, kept by PerRun.
 */
#include "art/kit/builder.h"
#include "engine/core/per_run.h"
#include "engine/render/texture.h"

namespace spinwright::ui {
namespace {

// Opacity is full in the middle and reaches 0 at the middle of each side, so the corners are clear
// as well. At uv (0.75, 0.5) the distance from the centre is 0.5, which gives a strength and an
// alpha of 0.5.
std::shared_ptr<Sprite> Falloff(int width, int height) {
    return Sprite::Of(Texture::Painted(width, height, [](Vec2 uv) {
        const float strength = Clamp01(1 - glm::length(uv * 2.0f - 1.0f));
        return kWhite.WithAlpha(glm::smoothstep(0.0f, 1.0f, strength));
    }));
}

struct SoftSprites {
    std::shared_ptr<Sprite> glow = Falloff(128, 128);
    std::shared_ptr<Sprite> line = Falloff(64, 1);
};

Image& AddImage(const Builder& widget, std::shared_ptr<Sprite> sprite, Color color) {
    auto& image = widget.Add<Image>();
    image.SetHitTarget(false);
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

}  // namespace

Text& Builder::Label(std::string name, std::string text, const Place& place, const TextStyle& style) const {
    auto& label = Child(std::move(name), place).Add<Text>(std::move(text), style);
    // The text sets its own length only along an axis that the place neither sizes nor stretches.
    // With an Inset, as in Tag, both are false.
    label.fit_width = place.IsNatural(0);
    label.fit_height = place.IsNatural(1);
    return label;
}

Image& Builder::Icon(std::string name, const std::string& icon, const Place& place) const {
    Image& image = AddImage(Child(std::move(name), place, Vec2(64)), nullptr, kWhite);
    image.preserve_aspect = true;
    // An empty name leaves the image without a sprite, for the caller to set one.
    if (!icon.empty()) image.LoadSprite(IconPath(icon));
    return image;
}

Shape& Builder::Box(std::string name, const Place& place, const ShapeStyle& style) const {
    auto& shape = Child(std::move(name), place).Add<Shape>(style);
    shape.SetHitTarget(false);
    return shape;
}

Image& Builder::Glow(std::string name, const Place& place, Color color) const {
    return AddImage(Child(std::move(name), place, Vec2(320)), PerRun<SoftSprites>().glow, color);
}

Image& Builder::Divider(std::string name, const Place& place) const {
    return AddImage(Child(std::move(name), place, {400, 2}), PerRun<SoftSprites>().line, theme::kBrass);
}

Text& Builder::Tag(std::string name, std::string text, const Place& place, const ShapeStyle& style) const {
    const Builder tag = Child(std::move(name), place, {140, 48});
    tag.Add<Shape>(style).SetHitTarget(false);
    // SetCaption looks for a child called "Text", so the name must stay.
    return tag.Label("Text", std::move(text), Inset(12, 2), theme::kAction.Sized(28));
}

Text& Builder::Counter(std::string name, const std::string& icon, const Place& place) const {
    const Builder pill = Child(std::move(name), place, {200, 64});
    pill.Add<Shape>(theme::kPillShape);
    // In a pill 64 high, the inset of 8 at both ends leaves a square of 48. It ends at 9 + 48 =
    // 57, just short of the label, which starts at 60.
    pill.Icon("Icon", icon, LeftBand(9, 48, 8));
    return pill.Label("Text", "0", Fill{.left = 60, .right = 18}, theme::kNumber);
}

SceneObject& Builder::Badge(std::string name) const {
    ShapeStyle dot = theme::kPrimaryShape.Rounded(kRound);
    dot.edge = theme::kPaper;
    dot.shadow_blur = dot.shadow_drop = 3;
    // Negative distances point outwards, so the dot sticks out 2 units past the corner.
    return Box(std::move(name), TopRight(-2, -2, 28, 28), dot).Object();
}

SceneObject& Builder::EmptyNote(std::string name, std::string text) const {
    const Builder note = Column(std::move(name), Fill{});
    note.Icon("Icon", "gyro", Sized(112, 112)).SetColor(theme::kMuted.WithAlpha(0.35f));
    note.Label("Text", std::move(text), TopBand(0, 0, theme::kMargin), theme::kBody.Tinted(theme::kMuted));
    return note.Object();
}

SceneObject& Builder::ModelSlot(std::string name, const Place& place) const {
    return Child(std::move(name), place, Vec2(160)).Object();
}

CellFrame& Builder::Frame() const {
    Add<Shape>(theme::kCellShape);
    // CellFrame finds this child by its name "bg" and requires the Shape added above on its own
    // object, so both belong to the frame's contract.
    Box("bg", Fill{}, theme::kSelectionShape).SetActive(false);
    return Add<CellFrame>();
}

}  // namespace spinwright::ui

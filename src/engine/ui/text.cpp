/*
 * Parses a text into letters once, lays them out when the room or the style has changed, and
 * paints as many as are to be shown. Setters only mark the layout stale; Lines makes it anew on
 * demand.
 */
#include "engine/ui/text.h"

namespace spinwright::ui {

Text::Text(std::string text, const TextStyle& style) {
    SetHitTarget(false);
    SetStyle(style);
    SetText(std::move(text));
}

void Text::Assign(std::string text, bool literal) {
    // Comes before the early return, so setting the same text again also shows all its letters.
    shown_letters_.reset();
    if (text == text_ && literal == literal_) return;
    text_ = std::move(text);
    literal_ = literal;
    letters_ = literal ? ParseLiteralText(text_) : ParseRichText(text_);
    layout_room_.reset();
}

std::string Text::PlainText() const {
    return PlainTextOf(
        std::span(letters_).first(std::clamp(shown_letters_.value_or(LetterCount()), 0, LetterCount())));
}

void Text::SetStyle(const TextStyle& style) {
    style_ = style;
    SetColor(style.color);
    layout_room_.reset();
}

const TextLayout& Text::Lines() {
    Rect& rect = GetRect();
    const Anchoring& anchoring = rect.GetAnchoring();
    Vec2 room = rect.Size();
    if (fit_width && !anchoring.IsStretched(0)) room.x = kUnbounded;
    if (fit_height && !anchoring.IsStretched(1)) room.y = kUnbounded;
    // A stale layout has no room, which differs from every room and so forces a new one.
    if (layout_room_ != room) layout_ = LayOutText(letters_, style_, room);
    layout_room_ = room;
    return layout_;
}

void Text::OnPopulateMesh(VertexBuilder& mesh) {
    PaintText(mesh, Lines(), Style(), GetRect().Box(), shown_letters_.value_or(LetterCount()));
}

void Text::BeforeChildren() {
    if (!fit_width && !fit_height) return;
    const Vec2 size = Lines().size;
    // On a fitted axis the room is unbounded, so changing the rectangle's length here does not
    // make this layout stale.
    if (fit_width) GetRect().FitLength(0, size.x);
    if (fit_height) GetRect().FitLength(1, size.y);
}

}  // namespace spinwright::ui

#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text_layout.h"

namespace spinwright::ui {

// Shows a text in its rectangle. It lets the pointer through unless made a hit target.
class Text final : public Graphic, public LayoutStep {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    // As it was set, with its tags.
    const std::string& GetText() const { return text_; }
    // Rich text; see ParseRichText.
    void SetText(std::string text) { Assign(std::move(text), false); }
    // Shows every character as it is. Use it for whatever a player typed.
    void SetLiteral(std::string text) { Assign(std::move(text), true); }
    // What the player reads.
    std::string PlainText() const;

    TextStyle Style() const { return style_.Tinted(GetColor()); }
    void SetStyle(const TextStyle& style);

    int LetterCount() const { return static_cast<int>(letters_.size()); }
    // Shows only the first letters, where they stand in the whole text. Setting a text shows all again.
    void SetShownLetters(std::optional<int> count) { shown_letters_ = count; }
    // The lines as they fall in the rectangle now.
    const TextLayout& Lines();

    void OnPopulateMesh(VertexBuilder& mesh) override;
    void BeforeChildren() override;

    // The rectangle follows the text in that direction, growing from its pivot.
    bool fit_width = false;
    bool fit_height = false;

private:
    void Assign(std::string text, bool literal);

    std::string text_;
    bool literal_ = false;
    std::vector<Letter> letters_;
    std::optional<int> shown_letters_;
    TextStyle style_;
    TextLayout layout_;
    // The room that the layout was made for; none when it is stale.
    std::optional<Vec2> layout_room_;
};

}  // namespace spinwright::ui

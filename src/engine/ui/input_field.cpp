/*
 * Edits one line of text, held as UTF-32 with a caret index into it, and mirrors it into a label.
 * OnFrame applies the input's edits and decides whether the focus ends; OnLateFrame switches text
 * entry on, and Blur switches it off and reports the end. New text comes in through Insert, which
 * keeps to the maximum length and drops control characters. Refresh rebuilds label, placeholder
 * and caret, so a change of text or cursor shows once it has run.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"

namespace spinwright::ui {
namespace {

constexpr Color kComposingColor = Color::Hex(0xffd873);

// How far from the start of the line the caret stands before that letter.
float CaretOffset(const TextLayout::Line& line, std::size_t index) {
    // The place after the last letter has no letter of its own, so it takes the line's width.
    return index < line.letters.size() ? line.letters[index].x : line.width;
}

}  // namespace

InputField::InputField(Text& label, Graphic& caret, Text* placeholder)
    : label_(label), caret_(caret), placeholder_(placeholder) {
    sinks = false;
    // The label hangs from its parent's left edge and grows with its text, so Refresh can scroll
    // it by moving it left.
    label.fit_width = true;
    label.SetStyle(label.Style().OneLine().With(&TextStyle::min_size, 0.0f));
    label.GetRect().SetAnchoring({.anchor_min = {0, 0}, .anchor_max = {0, 1}, .pivot = {0, 0.5f}});
}

void InputField::SetText(std::string_view text) {
    // Kept to compare with what Insert lets through, so setting the same text again emits nothing.
    const std::u32string before = std::exchange(text_, {});
    cursor_ = 0;
    Insert(text);
    Refresh();
    if (text_ != before) changed.Emit(GetText());
}

void InputField::Focus() {
    if (focused_ || !IsRunning()) return;
    focused_ = true;
    cursor_ = text_.size();
    last_edit_time_ = GameTime::Now();
}

void InputField::Blur() {
    // A repeated call, even one from an edit_ended handler, stops here.
    if (!std::exchange(focused_, false)) return;
    if (std::exchange(entering_, false)) Input::EndTextEntry();
    Refresh();
    edit_ended.Emit(GetText());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    Focus();
    // Tells OnFrame that the press was on this field; otherwise it would count as one elsewhere
    // and end the focus.
    pressed_this_frame_ = true;
    const float x = label_->GetRect().FromScreen(event.position).x;
    const TextLayout::Line& line = label_->Lines().lines.front();
    cursor_ = 0;
    // Finds the gap nearest the press: with letters at 0, 10 and 20, a press at 14 is past the
    // middle 5 but not 15, so the caret lands at 1.
    while (cursor_ < text_.size() && (CaretOffset(line, cursor_) + CaretOffset(line, cursor_ + 1)) / 2 < x)
        ++cursor_;
}

void InputField::OnFrame() {
    const bool pressed_elsewhere =
        !std::exchange(pressed_this_frame_, false) && Input::GetPointer().went_down;
    if (!focused_) return;
    const bool finished = ApplyEdits();
    if (finished || pressed_elsewhere || !IsUsable()) Blur();
    Refresh();
}

void InputField::OnLateFrame() {
    // Late, so that the field which had the focus before has ended its entry.
    if (focused_ && !std::exchange(entering_, true)) Input::BeginTextEntry(GetRect().ScreenBox());
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void InputField::Insert(std::string_view typed) {
    for (const char32_t code : DecodeUtf8(typed)) {
        if (max_length > 0 && std::ssize(text_) >= max_length) break;
        if (code >= ' ' && code != 127) text_.insert(cursor_++, 1, code);
    }
}

bool InputField::ApplyEdits() {
    // Compared once after all edits, so a letter typed and erased within one frame emits nothing.
    const std::u32string before = text_;
    bool finished = false;
    for (const Input::Edit& edit : Input::Edits()) {
        last_edit_time_ = GameTime::Now();
        if (const auto* typed = std::get_if<std::string>(&edit)) {
            Insert(*typed);
        } else if (Input::Composition().empty()) {
            // While an input method composes, the keys are its own.
            const Key key = std::get<Key>(edit);
            finished = key == Key::Enter || key == Key::Escape;
            // Edits that follow Enter or Escape in the same frame are dropped.
            if (finished) break;
            ApplyKey(key);
        }
    }
    if (text_ != before) changed.Emit(GetText());
    return finished;
}

void InputField::ApplyKey(Key key) {
    if (key == Key::Backspace && cursor_ > 0) text_.erase(--cursor_, 1);
    // With the caret at the end this removes nothing, as erase accepts an index equal to the size.
    if (key == Key::Delete) text_.erase(cursor_, 1);
    if (key == Key::Left && cursor_ > 0) --cursor_;
    if (key == Key::Right && cursor_ < text_.size()) ++cursor_;
    if (key == Key::Home) cursor_ = 0;
    if (key == Key::End) cursor_ = text_.size();
}

void InputField::Refresh() {
    const std::string composing = focused_ ? Input::Composition() : "";
    const auto part = [&](std::size_t from, std::size_t count) {
        return EscapeRichText(EncodeUtf8(text_.substr(from, count)));
    };
    label_->SetText(part(0, cursor_) + Colored(EscapeRichText(composing), kComposingColor) +
                    part(cursor_, text_.npos));
    // Counts the label's letters rather than those of text_, so a composition already hides the
    // placeholder.
    if (placeholder_) placeholder_->SetActive(label_->LetterCount() == 0);

    const float caret_x = CaretOffset(label_->Lines().lines.front(), cursor_ + DecodeUtf8(composing).size());
    const float room = Rect::Of(*label_->Object().Parent()).Size().x - caret_->GetRect().Size().x;
    // With the caret at 250 and room for 198, the label moves left by 52 and the caret stands at
    // 198. Without focus the start of the text shows.
    const float shift = focused_ ? std::max(0.0f, caret_x - room) : 0;
    label_->GetRect().SetAnchoredPosition({-shift, 0});
    caret_->GetRect().SetAnchoring({.anchor_min = {0, 0.5f},
                                    .anchor_max = {0, 0.5f},
                                    .pivot = {0, 0.5f},
                                    .position = {caret_x - shift, 0},
                                    .size = caret_->GetRect().Size()});
    // The blink counts from the last edit, so the caret is lit for the first 0.55 seconds after
    // each one.
    caret_->SetEnabled(focused_ && std::fmod(GameTime::Now() - last_edit_time_, 1) < 0.55);
}

}  // namespace spinwright::ui

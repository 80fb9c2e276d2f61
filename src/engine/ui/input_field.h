#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace spinwright::ui {

// One line of text for the player to edit.
class InputField final : public Control {
public:
    // The label and the caret are children of one masked object; the placeholder shows while it is empty.
    InputField(Text& label, Graphic& caret, Text* placeholder = nullptr);

    std::string GetText() const { return EncodeUtf8(text_); }
    // Runs the `changed` handlers when the text changes.
    void SetText(std::string_view text);

    bool IsFocused() const { return focused_; }
    void Focus();
    // Ends the edit, as Enter, Escape and a press elsewhere do.
    void Blur();

    void OnPointerDown(const PointerEvent& event) override;

    // In characters; 0 is no limit.
    int max_length = 0;
    Signal<const std::string&> changed;
    Signal<const std::string&> edit_ended;

protected:
    void OnEnable() override { Refresh(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Insert(std::string_view typed);
    // True when one of them ends the edit.
    bool ApplyEdits();
    void ApplyKey(Key key);
    void Refresh();

    Ref<Text> label_;
    Ref<Graphic> caret_;
    Ref<Text> placeholder_;
    std::u32string text_;
    std::size_t cursor_ = 0;
    bool focused_ = false;
    // Whether the input method has been switched on for it.
    bool entering_ = false;
    bool pressed_this_frame_ = false;
    double last_edit_time_ = 0;
};

}  // namespace spinwright::ui

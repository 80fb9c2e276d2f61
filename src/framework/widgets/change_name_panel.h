#pragma once

#include "art/kit/builder.h"

namespace spinwright {

// A pop-up that asks for one line of text.
class ChangeNamePanel : public Component {
public:
    // Says whether the text was accepted; if not, it tells the player why.
    using ModifyName = std::function<bool(const std::string&)>;

    // Adds the panel, hidden, over what the screen has so far.
    static ChangeNamePanel& Build(const ui::Builder& screen, int max_length);

    // Set modifyName right after this.
    void Show(const std::string& title);
    void Hide();

    ModifyName modifyName;
    Ref<ui::Button> ConfirmBtn, CloseBtn;
    Ref<ui::InputField> _InputField;
    Ref<ui::Text> TitleText;

private:
    void OnInit();
    void ChangeName();
};

}  // namespace spinwright

/*
 * Builds a hidden pop-up with a text field and runs it. Each showing empties the field and binds
 * both buttons afresh; confirming hands the text to modifyName, whose answer decides whether the
 * panel hides or stays for another try.
 */
#include "framework/widgets/change_name_panel.h"

#include "framework/shell/audio_manager.h"

namespace spinwright {

ChangeNamePanel& ChangeNamePanel::Build(const ui::Builder& screen, int max_length) {
    const ui::Builder root = screen.Group("ChangeNamePanel").Hidden();
    auto& panel = root.Add<ChangeNamePanel>();
    const auto popup = root.Popup("Panel", "", {.height = 400}, [&](ui::Builder& body) {
        panel._InputField = body.Input("InputField", "请输入", ui::TopBand(24, 84), max_length);
        panel.ConfirmBtn = body.Button("ConfirmBtn", "确定", ui::Bottom(0, 0), ui::Tone::Primary);
    });
    panel.TitleText = popup.title;
    panel.CloseBtn = popup.close;
    return panel;
}

void ChangeNamePanel::Show(const std::string& title) {
    TitleText->SetText(title);
    OnInit();
    Object().SetActive(true);
}

void ChangeNamePanel::OnInit() {
    _InputField->SetText("");
    // Show comes here each time, so without the clearing a second showing would run ChangeName
    // twice for one tap. Handlers added from outside last only until the next Show.
    ConfirmBtn->clicked.Clear();
    ConfirmBtn->clicked.Add([this] { ChangeName(); });
    CloseBtn->clicked.Clear();
    CloseBtn->clicked.Add([this] { Hide(); });
}

void ChangeNamePanel::ChangeName() {
    PlayClick();
    if (modifyName && modifyName(_InputField->GetText())) {
        Hide();
    } else {
        _InputField->SetText("");
    }
}

void ChangeNamePanel::Hide() {
    PlayClick();
    Object().SetActive(false);
}

}  // namespace spinwright

/*
 * Builds and drives a hidden dialog for one item: a background by rarity, its name, its text and a
 * place for its picture. The struct holds references, so a copy of it steers the same dialog. Show
 * empties both pictures, which share one place, so the caller has to fill one after Show and not
 * before.
 */
#include "hub/widgets/prop_dialog.h"

#include "framework/tools/common_tool.h"
#include "making/widgets/prop_display.h"
#include "rewards/awards/prize_display.h"

namespace spinwright {

PropDialog PropDialog::Build(const ui::Builder& screen) {
    const ui::Builder root = screen.Group("DialogPanel").Hidden();
    PropDialog dialog{.DialogPanel = root.Object()};
    const auto popup =
        root.Popup("Panel", "", {.width = 580, .height = 640, .close = ""}, [&](ui::Builder& body) {
            dialog.DilogBgIcon = body.Icon("DilogBgIcon", "", ui::Top(0, 8, 300, 300));
            const ui::Builder card(*dialog.DilogBgIcon);
            dialog.PropRawImage = card.Icon("PropRawImage", "", ui::Inset(40));
            dialog.PropImage = card.Icon("PropImage", "", ui::Inset(40));
            dialog.propCountText = card.Label("propCountText", "", ui::BottomRight(40, 30),
                                              theme::kNumber.Outlined(theme::kInk));
            dialog.IntroduceText =
                body.Label("IntroduceText", "", ui::Fill{.left = 36, .right = 36, .top = 320, .bottom = 44});
            body.Label("Hint", "点击任意处关闭", ui::Bottom(0, -6), theme::kCaption);
        });
    dialog.PropNameText = popup.title;
    popup.title->Object().SetName("PropNameText");

    auto& button = root.Add<ui::Button>();
    button.sinks = false;
    // The handler keeps a copy, so it is added once the fields that Hide uses are set; a copy made
    // earlier would hold empty references.
    button.clicked.Add([dialog] { dialog.Hide(); });
    return dialog;
}

void PropDialog::Show(const std::string& name, const std::string& introduction,
                      AllEnum::RarityType rarity) const {
    // Clears the picture of the last item, even if the dialog is still open.
    Hide();
    DilogBgIcon->SetSprite(GetBgIconByRarity(rarity));
    PropNameText->SetText(name);
    PropNameText->SetColor(CommonTool::GetColorByRarity(rarity));
    IntroduceText->SetText(introduction);
    DialogPanel->SetActive(true);
}

void PropDialog::Hide() const {
    DialogPanel->SetActive(false);
    ClearIcon(PropRawImage->Object());
    ClearIcon(PropImage->Object());
}

}  // namespace spinwright

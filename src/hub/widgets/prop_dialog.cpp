#include "hub/widgets/prop_dialog.h"

#include "framework/tools/common_tool.h"
#include "making/widgets/prop_display.h"
#include "rewards/awards/prize_display.h"

namespace spinwright {

PropDialog PropDialog::Build(const ui::Builder& screen) {
    const ui::Builder root = screen.Group("DialogPanel").Hidden();
    PropDialog dialog{.DialogPanel = root.Object()};
    const auto popup =
        root.Popup("Panel", "", {.width = 580, .height = 620, .close = ""}, [&](ui::Builder& body) {
            dialog.DilogBgIcon = body.Icon("DilogBgIcon", "", ui::Top(0, 8, 300, 300));
            const ui::Builder card(*dialog.DilogBgIcon);
            dialog.PropRawImage = card.Icon("PropRawImage", "", ui::Inset(40));
            dialog.PropImage = card.Icon("PropImage", "", ui::Inset(40));
            dialog.propCountText = card.Label("propCountText", "", ui::BottomRight(36, 18),
                                              theme::kNumber.Outlined(theme::kInk));
            dialog.IntroduceText = body.Label("IntroduceText", "", ui::Fill{.top = 324});
        });
    dialog.PropNameText = popup.title;
    root.Label("Hint", "点击任意处关闭", ui::Center(0, -356), theme::kCaption);

    auto& button = root.Add<ui::Button>();
    button.sinks = false;
    button.clicked.Add([dialog] { dialog.Hide(); });
    return dialog;
}

void PropDialog::Show(const std::string& name, const std::string& introduction,
                      AllEnum::RarityType rarity) const {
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
    PropRawImage->Object().SetLocalScale(1);
}

}  // namespace spinwright

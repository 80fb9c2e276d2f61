/*
 * Builds a hidden advertising card and keeps it in step with platform::StandInAds(), which holds
 * the real state. Every late frame AdCard copies from there whether the card shows and how long is
 * left, while the buttons do no more than call Close on it. AdCard is added to the screen and not
 * to the card, so it still runs while the card is hidden and can show it again.
 */
#include "framework/ads/ad_card.h"

#include "framework/dialogs/busy_views.h"
#include "platform/device.h"

namespace spinwright {
namespace {

// Above the highest UILayerType, UI_ToastView with 50.
constexpr int kOverEveryView = 100;

class AdCard : public Component {
public:
    Ref<SceneObject> card;
    Ref<ui::Text> countdown;
    Ref<ui::Slider> progress;
    Ref<SceneObject> reward_button;

private:
    void OnLateFrame() override {
        const auto& ads = platform::StandInAds();
        card->SetActive(ads.IsCardShowing());
        if (!ads.IsCardShowing()) return;
        const float left = ads.SecondsLeft();
        // Rounding up keeps the label from reading 0 while time remains: 4.2 seconds show as 5,
        // and 0.3 as 1. The bar runs the other way, from 0 at the start to 1 at the end.
        countdown->SetText(left > 0 ? fmt::format("{:.0f} 秒后获得奖励", std::ceil(left)) : "已获得奖励");
        progress->SetValue(1 - left / ads.kVideoSeconds);
        reward_button->SetActive(left <= 0);
    }
};

}  // namespace

void BuildAdCard(const ui::Builder& screen) {
    screen.Add<ui::Canvas>(kOverEveryView);
    auto& view = screen.Add<AdCard>();
    const ui::Builder card = screen.Group("Card").Hidden();
    view.card = card.Object();
    AddNightCurtain(card);
    card.Tag("Mark", "广告", ui::TopLeft(24, 44, 110, 48));
    card.Panel("Poster", ui::Center(0, 70, 600, 760), [](ui::Builder& poster) {
        poster.Label("Headline", "夜市茶歇", ui::Top(0, 56), theme::kBanner.Sized(92));
        AddSpinningTop(poster, ui::Center(0, 10, 340, 340));
        poster.Divider("Rule", ui::Bottom(0, 168));
        poster.Label("Slogan", "歇一歇手，喝一口茶\n好陀螺，值得多等一会儿", ui::Bottom(0, 44, 520, 100),
                     theme::kBody.Sized(30));
    });
    view.progress = card.ProgressBar("Progress", ui::Center(0, -362, 600, 22));
    view.countdown = card.Label("Countdown", "", ui::Center(0, -416, 600, 48), theme::kNumber);

    auto& collect = card.Button("AdRewardBtn", "领取奖励", ui::Center(0, -516, 340, 92), ui::Tone::Primary);
    view.reward_button = collect.Object();
    for (ui::Button* button : {&collect, &card.IconButton("AdCloseBtn", "close", ui::TopRight)}) {
        button->clicked.Add([] { platform::StandInAds().Close(); });
    }
}

}  // namespace spinwright

/*
 * Builds the settlement screen and stores its parts in the public fields of AccountingView, which
 * fills and switches them later. Labels created with an empty text get their content during the
 * settlement. Some parts are instead found by name at run time, such as "ReturnBtn", the "Text" of
 * the box caption and the pieces of a wear row, so renaming one here means changing the lookup
 * too.
 */
#include "framework/ads/rewarded_video.h"
#include "rewards/boxes/box_models.h"
#include "rewards/settlement/accounting_view.h"

namespace spinwright {
namespace {

// Starts hidden, so that no verdict shows until OnInit knows the winner.
SceneObject& AddVerdict(const ui::Builder& panel, const char* name, const char* word, Color color,
                        Color light) {
    const ui::Builder verdict = panel.Group(name, ui::TopBand(0, 170)).Hidden();
    verdict.Glow("Glow", ui::Sized(720, 300), light);
    const ui::Builder row = verdict.Row("Word", ui::Fill{}, {.gap = 26});
    row.Icon("Flourish", "flourish", ui::Sized(112, 28));
    row.Label("Text", word, ui::Center, theme::kBanner.Tinted(color));
    // The scale of -1 in x mirrors the second flourish, which makes the pair symmetrical around
    // the word.
    row.Icon("Flourish", "flourish", ui::Sized(112, 28)).Object().SetLocalScale({-1, 1, 1});
    return verdict.Object();
}

void BuildPrizes(AccountingView& view, const ui::Builder& prizes) {
    // The well, the video offer, the caption and the box models share this area. The view shows
    // the offer at first and hides it once a box is being granted.
    prizes.Well("BoxWell", ui::TopBand(24, 350, 24));
    const ui::Builder offer(
        prizes.Button("LookAdBtn", "看视频得宝箱", ui::Top(0, 266, 400, 88), ui::Tone::Secondary, "video"));
    view.LookAdBtn = offer.Object().Require<ui::Button>();
    offer.Icon("Prize", "chest", ui::Top(0, -220, 200, 200)).SetColor(theme::kMuted.WithAlpha(0.6f));

    const ui::Builder caption = prizes.Group("BoxImage", ui::TopBand(24, 350, 24));
    view.BoxImage = caption.Object();
    caption.Glow("Glow", ui::Top(0, 0, 480, 300));
    caption.Label("Text", "", ui::BottomBand(14, 56), theme::kAction.Outlined(theme::kInk));
    // The index is raised before the cast, so the kinds run from 1 to 4 and kind 1 lands in
    // BoxModels[0]. CreateTreasureBox relies on that when it subtracts 1.
    for (int index = 0; auto& model : view.BoxModels) {
        const auto kind = static_cast<AllEnum::TreasureBoxType>(++index);
        model = prizes.ModelSlot(NameOf(kind), ui::Top(0, 50, 340, 246));
        ShowBoxModel(*model, kind, 20);
        model->Add<ui::PopIn>();
    }

    const ui::Builder coins = prizes.Row("Coin", ui::Bottom(0, 18, 0, 80), {.gap = 4});
    coins.Icon("Icon", "coin", ui::Sized(68, 68));
    view.getCoinText = coins.Label("CoinText", "", ui::Center, theme::kNumber.Sized(60).Tinted(theme::kGold));
}

void BuildLadderCard(AccountingView& view, const ui::Builder& card) {
    view.UserInfoGo = card.Object();
    view.HeadIcon = card.Icon("HeadIcon", "", ui::Left(16, 0, 92, 92));
    card.Label("Caption", "天梯积分", ui::Left(124, 0));
    view.RankText = card.Label("RankText", "", ui::Right(28, 0), theme::kNumber.Sized(48));
}

// ShowWear finds "name", "value", "reduce" and "Slider" by these exact names.
SceneObject& BuildWearRow(const ui::Builder& row) {
    row.Label("name", "", ui::TopLeft(28, 10, 340, 44), theme::kBody.Left().OneLine());
    row.Label("Caption", "耐久", ui::TopRight(164, 10, 60, 44), theme::kCaption);
    row.Label("value", "", ui::TopRight(88, 10, 70, 44), theme::kNumber.Right());
    row.Label("reduce", "", ui::TopRight(26, 10, 60, 44), theme::kNumber.Tinted(kRed).Right());
    row.ProgressBar("Slider", ui::BottomBand(20, 20, 28));
    return row.Object();
}

}  // namespace

void BuildAccountingView(ui::Builder& screen) {
    auto& view = screen.Add<AccountingView>();
    // The callback keeps a reference to the view, so the view has to be added first. This event is
    // how a watched video reaches GetAward.
    screen.Add<RewardedVideo>(EventCode::REWARDAD_GETBOX, [&view] { view.GetAward(); });
    screen.Backdrop();
    const ui::Builder panel = screen.Group("AccountingPanel", ui::Sized(654, 1240));
    view.winGo = AddVerdict(panel, "winGo", "胜利", theme::kGold, theme::kVermilion.WithAlpha(0.55f));
    view.failGo = AddVerdict(panel, "failGo", "失败", theme::kMuted, theme::kMuted.WithAlpha(0.18f));

    const ui::Builder time = panel.Row("Time", ui::Top(0, 168, 0, 52), {.gap = 10});
    time.Icon("Icon", "clock", ui::Sized(38, 38));
    time.Label("Caption", "用时");
    view.timeMiao = time.Label("miaoText", "", ui::Center, theme::kNumber.Sized(40).Tinted(theme::kGold));
    time.Label("Unit", "秒");

    BuildPrizes(view, panel.Panel("Bg", ui::TopBand(240, 486)));
    // The prize panel starts at 240 and is 486 high, so it ends at 726; starting at 744 leaves a
    // gap of 18.
    const ui::Builder rows = panel.Column("Durability", ui::TopBand(744, 0), {.gap = 14, .stretch = true});
    BuildLadderCard(view, rows.Panel("UserInfoGo", ui::Sized(654, 116)));
    // Slots count from 0 and the object names from 1, so slot 0 is "DSlider_1".
    for (int slot = 0; slot < kLineUpSlots; ++slot)
        view.DSliders[slot] =
            BuildWearRow(rows.Panel(fmt::format("DSlider_{}", slot + 1), ui::Sized(654, 100)));
    panel.Button("ReturnBtn", "返回", ui::Bottom(0, 30, 400, 96), ui::Tone::Primary);
}

}  // namespace spinwright

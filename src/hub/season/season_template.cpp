/*
 * Lays out two reward popups: one shows the player's standing above the task list, the other a
 * count of watched videos. Both builders add the view first, let the popup's body callback fill in
 * its references, and take the close button from the popup's result. Their rows share one template
 * and differ in the item class attached to them.
 */
#include "hub/season/season_award_view.h"

namespace spinwright {
namespace {

// Item can be any component with the six references assigned here. The texts start at 136, 16 past
// the icon (12 + 108 = 120), and stop 172 from the right edge, 8 short of the button (16 + 148 =
// 164).
template <class Item>
void BuildRow(ui::Builder& row) {
    auto& item = row.Add<Item>();
    row.Frame();
    ui::Image& card = row.Icon("HeadIconBtn", "", ui::Left(12, 0, 108, 108));
    card.SetHitTarget(true);
    item.HeadIconBtn = card.Object().Add<ui::Button>();
    item.ShowImage = ui::Builder(card).Icon("ShowImage", "", ui::Inset(14));
    item.NameText =
        row.Label("NameText", "", ui::Fill{136, 172, 16, 68}, theme::kBody.Sized(32).Left().OneLine());
    item.ConditionText =
        row.Label("ConditionText", "", ui::Fill{136, 172, 68, 20}, theme::kCaption.Left().OneLine());
    item.ClickBtn = row.Button("ClickBtn", "", ui::Right(16, 0, 148, 72), ui::Tone::Quiet);
    // The state is written on the button's own caption, which is looked up by its child name.
    item.StateText = item.ClickBtn->Object().Child("Text").template Require<ui::Text>();
}

// top has to clear whatever the caller puts above the list: 292 leaves 12 below the standing's
// 280, and 80 leaves 16 below the caption's 64.
template <class Item>
ui::List& BuildRows(const ui::Builder& body, float top) {
    return body.ScrollGrid("Rewards", ui::Fill{-12, -12, top, -8}, {.cell_height = 132, .gap = 12})
        .Cell("Item", BuildRow<Item>);
}

void BuildStanding(const ui::Builder& body, SeasonAwardView& view) {
    const ui::Builder card = body.Well("Standing", ui::TopBand(0, 280));
    view.HeadIcon = card.Icon("HeadIcon", "", ui::TopLeft(16, 14, 88, 88));
    view.NameText =
        card.Label("NameText", "", ui::TopLeft(118, 14, 330, 52), theme::kBody.Sized(34).Left().OneLine());
    card.Label("Season", "上赛季战绩", ui::TopLeft(118, 64), theme::kHeading.Sized(26));
    view.GradeIcon = card.Icon("GradeIcon", "", ui::TopRight(12, 10, 132, 132));
    // The lines have 280 - 110 - 14 = 156 of height, which holds four of 38 but not a fifth.
    const ui::Builder lines =
        card.Column("Lines", ui::Fill{24, 24, 110, 14}, {.gap = 0, .share = true, .stretch = true});
    const auto line = [&](const std::string& name) -> ui::Text& {
        return lines.Label(name, "", ui::Sized(560, 38), theme::kSmall.Left().OneLine());
    };
    view.RankText = line("RankText");
    view.MaxRankText = line("MaxRankText");
    view.LadderText = line("LadderText");
    view.ResText = line("ResText");
}

}  // namespace

void BuildSeasonAwardView(ui::Builder& screen) {
    auto& view = screen.Add<SeasonAwardView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    view.CloseBtn = screen
                        .Popup("Panel", "赛季奖励", {.width = 672, .height = 1090},
                               [&](ui::Builder& body) {
                                   BuildStanding(body, view);
                                   view.rows = BuildRows<SeasonAwardItem>(body, 292);
                               })
                        .close;
}

void BuildVideoAwardView(ui::Builder& screen) {
    auto& view = screen.Add<GetSeasonAward_iOS>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    view.CloseBtn = screen
                        .Popup("Panel", "观影奖励", {.width = 672, .height = 1090},
                               [&](ui::Builder& body) {
                                   body.Label("Caption", "已观看视频", ui::TopLeft(4, 0, 240, 64),
                                              theme::kHeading.Left());
                                   view.CondisionText = body.Counter("Watched", "video", ui::TopRight(0, 0));
                                   view.rows = BuildRows<GetSeasonAwardItem_iOS>(body, 80);
                               })
                        .close;
}

}  // namespace spinwright

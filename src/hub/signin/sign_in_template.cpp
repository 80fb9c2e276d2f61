/*
 * Builds the widget tree of the daily sign-in screen and hands its parts to SignInView, which
 * fills them in later. BuildSignInView makes the popup with its seven day cells and claim button,
 * then the hidden award panel and the details dialog. Texts and pictures that depend on a gift
 * stay blank here. SignInView finds the parts of a cell by child paths such as "icon/Image" and
 * "goldImage/Text", so a name changed here has to change there too.
 */
#include "data/records/grid_info.h"
#include "engine/render/texture.h"
#include "framework/resources/res_manager.h"
#include "hub/signin/calendar.h"
#include "hub/signin/sign_in_view.h"
#include "rewards/awards/prize_display.h"

namespace spinwright {
namespace {

constexpr float kCellWidth = 192, kCellHeight = 208, kStepX = kCellWidth + theme::kGap,
                kStepY = kCellHeight + theme::kGap;

// Three days to a row, and the whole last row for the seventh.
ui::Place PlaceOfDay(int day) {
    // Day 5 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the grid. Day 7 would get
    // column 0 of row 2, so it takes a band at that height instead.
    if (day == kDaysInWeek) return ui::TopBand(2 * kStepY, kCellHeight);
    return ui::TopLeft((day - 1) % 3 * kStepX, (day - 1) / 3 * kStepY, kCellWidth, kCellHeight);
}

void BuildDay(const ui::Builder& days, int day) {
    const ui::Builder cell = days.Group(fmt::format("Day_{}", day), PlaceOfDay(day));
    // DrawDay reads this ID to learn which day's gift the cell shows.
    cell.Add<GridInfo>().ID = day;
    cell.Add<ui::Button>().dims = false;
    cell.Box("normal", ui::Fill{}, theme::kCellShape).SetHitTarget(true);
    cell.Box("light", ui::Fill{}, theme::kSelectionShape).SetActive(false);
    cell.Tag("DayNum", "", ui::Top(0, 12, 140, 42), theme::kWellShape.Rounded(ui::kRound));

    const ui::Builder icon = cell.Group("icon", ui::Fill{.top = 56, .bottom = 8});
    icon.Glow("Glow", ui::Sized(day == kDaysInWeek ? 420 : 180, 150), theme::kGold.WithAlpha(0.3f));
    icon.Icon("Image", "", ui::Sized(128, 128));
    if (day == kDaysInWeek) {
        icon.Label("Note", "压轴", ui::Center(-170, 16), theme::kTitle.Tinted(theme::kGold));
        icon.Label("Note", "好礼", ui::Center(170, 16), theme::kTitle.Tinted(theme::kGold));
    }

    // Gold has its own picture beside the icon group, not inside it, because DrawDay switches the
    // two separately.
    const ui::Builder gold(cell.Icon("goldImage", "Sprite/Common/Gold", ui::Top(0, 62, 96, 96)));
    gold.Hidden().Label("Text", "", ui::Bottom(0, -44), theme::kNumber.Tinted(theme::kGold));

    // Takes the same area as the icon group, and DrawDay shows just one of the two.
    const ui::Builder taken = cell.Group("IsOn", ui::Fill{.top = 56, .bottom = 8}).Hidden();
    taken.Box("Ring", ui::Sized(104, 104), ui::ShapeStyle::Outline(theme::kJade, 4, ui::kRound));
    taken.Icon("Check", "check", ui::Sized(68, 68));
}

void BuildAwardPanel(const ui::Builder& screen, SignInView& view) {
    const ui::Builder panel = screen.Group("AwardPanel").Hidden();
    panel.Backdrop().SetColor(theme::kBackdrop.WithAlpha(0.94f));
    AddRays(panel, ui::Center(0, 40, 860, 860), theme::kGold.WithAlpha(0.4f));
    panel.Label("Title", "签到成功", ui::Center(0, 330), theme::kBanner.Sized(84));
    view.award_icon = panel.Icon("icon", "", ui::Center(0, 40, 260, 260));
    AddStarBurst(panel, 260);
    view.award_text = panel.Label("Text", "", ui::Center(0, -170), theme::kTitle.Outlined(theme::kInk));
    panel.Label("Hint", "点击任意处继续", ui::Center(0, -340), theme::kCaption);
    // The panel itself is the button, so a click on it anywhere dismisses the award.
    view.AwardPanel = panel.Add<ui::Button>();
    view.AwardPanel->sinks = false;
}

}  // namespace

void BuildSignInView(ui::Builder& screen) {
    auto& view = screen.Add<SignInView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    view.beginnerIcon = ResManager::Instance().GetRes<Sprite>("Sprite/Icon", "gift");
    view.CloseBtn =
        screen
            .Popup("Panel", "每日签到", {.width = 672, .height = 970},
                   [&](ui::Builder& body) {
                       view.WeeksOrdersText = body.Label("WeeksOrdersText", "", ui::TopLeft(4, 0, 200, 48),
                                                         theme::kHeading.Left());
                       body.Label("Note", "每天领一份，漏签不清零", ui::TopRight(4, 0, 380, 48),
                                  theme::kCaption.Right());
                       // Three rows have only two gaps between them, so the last gap comes off.
                       const ui::Builder days =
                           body.Group("DayGroup", ui::TopBand(58, 3 * kStepY - theme::kGap));
                       // The cells must be added in day order, since Claim finds a day's cell by
                       // its position among the children.
                       for (int day = 1; day <= kDaysInWeek; ++day) BuildDay(days, day);
                       view.DayGroup = days.Object();
                       view.GetRewardBtn = body.Button("GetRewardBtn", "签到领奖", ui::Bottom(0, 0, 380, 96),
                                                       ui::Tone::Primary);
                   })
            .close;
    BuildAwardPanel(screen, view);
    view.dialog = PropDialog::Build(screen);
}

}  // namespace spinwright

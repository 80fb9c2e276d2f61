/*
 * Keeps the sign-in calendar: a week of seven gifts, of which one can be taken per date.
 * OpenCalendar has to run before TakeGift, since it starts the week and clears the mark of the day
 * before. The day advances when a gift is taken and not with the date, so a missed day costs the
 * player nothing.
 */
#include "hub/signin/calendar.h"

#include "data/client/time_tool.h"
#include "data/tables/static_data_root.h"
#include "framework/tools/arabic_numerals.h"
#include "rewards/loot/grants.h"
#include "rewards/loot/prop_getter.h"

namespace spinwright {
namespace {

using AllEnum::GiftType;
using AllEnum::RarityType;
using Week = std::vector<std::shared_ptr<GiftInfo>>;

// The search for a gift starts at this id, so designs above it are never given here.
constexpr int kLastGiftDesign = 56;

GiftInfo GoldGift(int amount) {
    GiftInfo gift;
    gift.type = GiftType::Gold;
    gift.Gold = amount;
    return gift;
}

GiftInfo SkinGift() {
    GiftInfo gift;
    gift.type = GiftType::Skin;
    gift.skinInfo = PropGetter::Instance().GetSkin(ProbabilityDifine::UpdateSignInSkinProb);
    gift.Count = 3;
    return gift;
}

// Takes the highest free id among the S designs, then among the A ones. If 56 is S but owned and
// 55 is S and free, 55 is given. With none left, a skin takes its place.
GiftInfo DesignGift(const Week& week) {
    const auto is_promised = [&](int id) {
        return std::ranges::any_of(
            week, [id](const auto& gift) { return gift->designInfo && gift->designInfo->ID == id; });
    };
    for (const RarityType rarity : {RarityType::Grade_S, RarityType::Grade_A}) {
        for (int id = kLastGiftDesign; id >= 1; --id) {
            const auto design = StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(id);
            if (!design || design->RarityType() != rarity || OwnsDesign(id) || is_promised(id)) continue;
            GiftInfo gift;
            gift.type = GiftType::Design;
            gift.designInfo = design;
            return gift;
        }
    }
    return SkinGift();
}

void StartWeek(UserSignInInfo& calendar, const platform::DateTime& now) {
    calendar.getAward = false;
    calendar.firstWeek = true;
    calendar.currentDay = 1;
    // Dated although nothing has been taken yet, so that opening the calendar again that day
    // leaves the new week alone.
    calendar.LastSignInDate = now.Format(TimeTool::kDateFormat);
    calendar.giftInfos = DrawWeekOfGifts();
}

}  // namespace

Week DrawWeekOfGifts() {
    Week week;
    const auto add = [&](GiftInfo gift) {
        gift.Day = static_cast<int>(week.size()) + 1;
        week.push_back(std::make_shared<GiftInfo>(std::move(gift)));
    };
    add(GoldGift(5888));
    add(SkinGift());
    add(DesignGift(week));
    add(GoldGift(5888));
    add(GoldGift(6888));
    add(GoldGift(7888));
    // The week already holds the design of day three, so this one differs from it.
    add(DesignGift(week));
    return week;
}

void OpenCalendar(UserSignInInfo& calendar, const platform::DateTime& now) {
    if (calendar.WeeksOrders == 0) calendar.WeeksOrders = 1;
    if (calendar.LastSignInDate.empty()) return StartWeek(calendar, now);

    const auto last = platform::DateTime::Parse(calendar.LastSignInDate);
    if (last && last->Date() == now.Date()) return;
    calendar.getAward = false;
    // Taking the seventh gift moves the day to 8, and the next date then starts a new week.
    if (calendar.currentDay > kDaysInWeek) {
        ++calendar.WeeksOrders;
        StartWeek(calendar, now);
    }
}

std::shared_ptr<GiftInfo> GiftOfDay(const UserSignInInfo& calendar, int day) {
    // Day 8, between two weeks, gives null, as does an empty list.
    return day >= 1 && day <= std::ssize(calendar.giftInfos) ? calendar.giftInfos[day - 1] : nullptr;
}

std::shared_ptr<GiftInfo> TakeGift(UserSignInInfo& calendar, const platform::DateTime& now) {
    auto gift = GiftOfDay(calendar, calendar.currentDay);
    if (calendar.getAward || !gift) return nullptr;
    // The gift is shared with the calendar, so the mark shows there too. The goods themselves are
    // not granted here.
    gift->haveAccess = true;
    calendar.getAward = true;
    ++calendar.currentDay;
    calendar.LastSignInDate = now.Format(TimeTool::kDateFormat);
    return gift;
}

std::string WeekTitle(int week) {
    return (week >= 1 && week <= 9 ? ArabicNumerals::NumToChinese(week) : "N") + "周目";
}

}  // namespace spinwright

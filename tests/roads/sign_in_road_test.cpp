/*
 * Signs in on eight days, one of them after a gap, and follows the gifts into the second week.
 * Claim takes the gift of the day that is lit, and ComeBackAfter moves the clock and opens the
 * view again. The two take turns, because ComeBackAfter expects an open view and a gift already
 * taken.
 */
#include "rewards/loot/grants.h"
#include "support/hub_screen_test.h"

namespace spinwright {
namespace {

class SignInRoad : public HubScreenTest {
protected:
    // Days count from 1 and the list from 0.
    static const GiftInfo& Gift(int day) {
        return *UserDataRoot::Instance().GetUserSignInData().GetInfo()->giftInfos.at(day - 1);
    }

    void OpenSignIn() { Open("ShowSignInBtn", "SignInView"); }

    // The day's gift has been taken, so the menu's badge shows only on a later day.
    void ComeBackAfter(int days) {
        // The skip is given in hours.
        game->Skip(24 * days);
        HubPlayer::Return(*game, "SignInView/CloseBtn");
        EXPECT_EQ(game->Sees("ShowSignInBtn/effectPrefab"), days > 0);
        EXPECT_EQ(GoldInTopBar(), Gold());
        OpenSignIn();
    }

    void Claim(int day, const std::string& toast) {
        const std::string cell = fmt::format("Day_{}", day);
        EXPECT_TRUE(game->Sees(cell + "/light"));
        game->Tap("GetRewardBtn");
        game->Until(toast);
        game->Wait(0.6f);
        Picture(fmt::format("SignInAward{}", day));
        game->Tap("AwardPanel");
        EXPECT_EQ(TextOf(cell + "/DayNum/Text"), "已签到");
        // After the claim no day is lit, so the next one does not light up early.
        EXPECT_FALSE(game->Sees("DayGroup/light"));
    }
};

TEST_F(SignInRoad, EightDaysWithAGapLeadIntoTheSecondWeek) {
    player.profile.SetCurGold(0);
    Enter();
    OpenSignIn();
    Look("SignInView");
    EXPECT_EQ(TextOf("WeeksOrdersText"), "一周目");
    game->Tap("Day_3");
    game->Wait(0.5f);
    Picture("SignInDetails");
    EXPECT_EQ(TextOf("PropNameText"), Gift(3).designInfo->Name);
    game->Tap("DialogPanel");

    Claim(1, "恭喜你获得 5888 金币");
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->CurGold(), 5888);

    // Not even a restart gives the day's gift again.
    LogInAgain();
    OpenSignIn();
    game->Tap("GetRewardBtn");
    game->Until("当日签到奖励已经获得过了 ,请明天再来!");
    EXPECT_EQ(Gold(), 5888);

    ComeBackAfter(1);
    Claim(2, fmt::format("恭喜你获得 {} 材质", Gift(2).skinInfo->Name));
    EXPECT_EQ(SkinCount(Gift(2).skinInfo->ID), 3);
    // After five days away the third gift is next. The row follows the gifts taken, not the
    // calendar.
    ComeBackAfter(5);
    Picture("SignInMidweek");
    Claim(3, fmt::format("恭喜你获得 {} 图纸", Gift(3).designInfo->Name));
    EXPECT_TRUE(OwnsDesign(Gift(3).designInfo->ID));
    // The amounts are 5888, 6888 and 7888, as the day plus one stands before 888.
    for (const int day : {4, 5, 6}) {
        ComeBackAfter(1);
        Claim(day, fmt::format("恭喜你获得 {}888 金币", day + 1));
    }

    const auto last = Gift(7).designInfo;
    // Owning the design beforehand forces the case in which the gift is turned into its price in
    // gold.
    GrantDesign(*last);
    ComeBackAfter(1);
    Claim(7, fmt::format("{} 图纸已经获得, 自动转换为相同价值的货币 {}Bt", last->Name, last->GoldPrice));
    // Days 1, 4, 5 and 6 paid gold, and day 7 adds the price. Days 2 and 3 gave a skin and a
    // design.
    EXPECT_EQ(Gold(), 5888 + 5888 + 6888 + 7888 + last->GoldPrice);
    // Opening the view again on the same day must not start the second week. That needs the next
    // day.
    ComeBackAfter(0);
    EXPECT_EQ(TextOf("WeeksOrdersText"), "一周目");

    ComeBackAfter(1);
    EXPECT_EQ(TextOf("WeeksOrdersText"), "二周目");
    EXPECT_FALSE(game->Sees("已签到"));
    game->Tap("Day_2");
    EXPECT_EQ(TextOf("propCountText"), "3");
    game->Tap("DialogPanel");
    Claim(1, "恭喜你获得 5888 金币");
}

}  // namespace
}  // namespace spinwright

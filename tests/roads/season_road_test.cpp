/*
 * Claims season and video rewards and checks the toast, the text on the button and the flag saved
 * on the server. Claim waits for whichever toast it is given, so granted and refused claims take
 * the same path. The best score or the number of watched videos that decides a claim is set before
 * the view is opened.
 */
#include "rewards/loot/grants.h"
#include "support/hub_screen_test.h"

namespace spinwright {
namespace {

class SeasonRoad : public HubScreenTest {
protected:
    void OpenSeason() { Open("SeasonAwardBtn", "Task_7"); }
    std::string StateOf(int task) const { return TextOf(fmt::format("Task_{}/ClickBtn/Text", task)); }
    void Claim(int task, const std::string& toast) {
        game->Tap(fmt::format("Task_{}/ClickBtn", task));
        game->Until(toast);
    }
};

TEST_F(SeasonRoad, ANewcomerClaimsOneRewardOnce) {
    Enter();
    OpenSeason();
    Picture("SeasonAwardView");
    EXPECT_FALSE(game->Sees("BottomBarView"));
    EXPECT_EQ(StateOf(7), "可领取");
    Claim(8, "条件不满足");
    Claim(7, " 领取成功！");
    EXPECT_EQ(StateOf(7), "已领取");
    EXPECT_TRUE(OnServer<UserDefineInfo>("UserDefineInfo")->S2_Skin_1);
    game->Tap("Task_7/HeadIconBtn");
    game->Until("介 绍");
    LogInAgain();

    // The server's copy is older than the claim, and knows of another.
    UserDefineInfo stale;
    stale.S2_Skin_2 = true;
    Server().Set(SavedPlayer::kUid, "UserDefineInfo", platform::ToJson(stale));
    OpenSeason();
    // The two copies are merged: task 8 counts as claimed because the server says so, and task 7
    // stays claimed although the server's copy lacks it.
    EXPECT_EQ(StateOf(8), "已领取");
    Claim(7, "奖励已领取过");
    // The refused second claim has added nothing to the three skins.
    EXPECT_EQ(SkinCount(14), 3);
    HubPlayer::Return(*game, "SeasonAwardView/CloseBtn");
}

TEST_F(SeasonRoad, TheBestScoreOfThatSeasonDecides) {
    Enter();
    Server().Set(SavedPlayer::kUid, "CurrentMaxScore_202103", "2300");
    // Closed before its fetch has ended.
    UIManager& views = UIManager::Instance();
    // The answer then arrives for a view that is gone, and must not disturb the one opened next.
    views.CloseView(views.Open(ResPath::MAINSCENE_UI_RES, UIViewName::UI_SEASON_AWARD_VIEW));
    OpenSeason();
    EXPECT_EQ(game->Find("Rewards/Content").Children().size(), 9u);
    EXPECT_EQ(TextOf("MaxRankText"), "最高段位: 宗师         最高积分: 2300");
    // With 2300 points task 13 can be claimed, but 14 is still out of reach.
    EXPECT_EQ(StateOf(14), "未达成");
    Claim(13, " 领取成功！");
    EXPECT_TRUE(OwnsDesign(3004));
    EXPECT_TRUE(OnServer<UserDefineInfo>("UserDefineInfo")->S2_Design_3004);
}

TEST_F(SeasonRoad, WatchedVideosEarnRewardsOfTheirOwn) {
    player.profile.LookAdsTime = 10;
    Enter();
    // No button of the hub leads here.
    UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, UIViewName::UI_GETSEASON_AWARD_VIEW_IOS);
    game->Wait(0.5f);
    Picture("VideoAwardView");
    // Ten videos are enough for task 2 but not for task 3.
    EXPECT_TRUE(game->Sees("10/60"));
    EXPECT_EQ(game->Find("Rewards/Content").Children().front()->Name(), "Task_6");
    Claim(3, "条件不满足");
    Claim(2, " 领取成功！");
    Claim(2, "奖励已领取过");
    EXPECT_TRUE(OnServer<UserDefineInfo>("UserDefineInfo")->iOS_Task_2);
}

}  // namespace
}  // namespace spinwright

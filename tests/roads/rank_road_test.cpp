/*
 * Drives the rank list and the profile screen as a player would, and compares the texts shown with
 * the local profile and the records on the server. The fixture prepares a profile, a standing and
 * three gyros, which a test may still change before it calls Enter. After that the tests open a
 * view by its button, act through the game and read the result back.
 */
#include "data/sync/user_temp_data.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "support/hub_screen_test.h"

namespace spinwright {
namespace {

class RankRoad : public HubScreenTest {
protected:
    RankRoad() {
        player.profile.FightManifesto = "转得最久的，才是赢家";
        player.profile.MeleeVictory = 4;
        player.standing.score = 1250;
        player.standing.win = 12;
        player.standing.lose = 5;
        for (const int suit : {7, 3, 12}) player.AddGyro(0.9f, suit * 3 + 1, suit * 2 + 1);
    }

    // Reads the children anew at each call, so rows loaded by scrolling are included.
    std::vector<SceneObject*> Rows() const { return game->Find("RankList/Content").Children(); }
    // Ranks count from 1 and rows from 0. A rank whose row is not loaded yet makes at() throw.
    std::string RowText(int rank, const std::string& name) const {
        return Rows().at(rank - 1)->FindDeep(name)->Require<ui::Text>().PlainText();
    }
    void ScrollToTheEnd() {
        auto& list = game->Find("RankList").Require<ui::ScrollView>();
        list.ScrollTo(list.MaxOffset());
        game->Wait(3);
    }
    void Submit(const std::string& text) {
        game->Tap("InputField");
        game->Type(text);
        game->Tap("ChangeNamePanel/ConfirmBtn");
    }
};

TEST_F(RankRoad, AHundredPlayersLoadTenAtATime) {
    Enter();
    server::PlayerDatabase server = Server();
    // With the practice players there are more than the list takes. The leader has neither profile nor gyro.
    server.SetStanding({.uid = "stranger", .score = 9000, .win = 30, .lose = 2});
    for (int i = 0; i < 50; ++i)
        server.SetStanding({.uid = fmt::format("novice{}", i), .score = 500 + i, .win = 1});
    // The server's own order serves as the expected one, and its first hundred are the most that
    // the list shows.
    const auto leaders = server.Leaders("", 100);

    Open("RankBtn", "RankView");
    game->Wait(3);
    Look("RankView");
    EXPECT_EQ(Rows().size(), 10u);
    EXPECT_EQ(TextOf("UserInfoPanel/ScoreText"), "1250");
    EXPECT_EQ(RowText(1, "NickNameText"), "名称:无名旋匠");
    // The total is the sum of the stranger's 30 wins and 2 losses.
    EXPECT_THAT(RowText(1, "TotalFieldText"), testing::MatchesRegex("总场数:32\\s+胜场:30"));

    game->Tap(*Rows()[1]->FindDeep("ShowGyroAction"));
    game->Until("DialogGo");
    Picture("GyroInfoDialog");
    EXPECT_EQ(TextOf("GyroNameText"),
              platform::FromJson<UserGyroInfo>(server.Get(leaders[1].uid, "GyroMain"))->Name);
    game->Tap("DialogGo/CloseBtn");
    // The dialog has just shown another player's gyro. The empty name and the empty stand prove
    // that nothing of it is left over for a leader without one.
    game->Tap(*Rows()[0]->FindDeep("ShowGyroAction"));
    game->Until("尚未设置 出战陀螺!");
    EXPECT_EQ(TextOf("GyroNameText"), "");
    EXPECT_TRUE(game->Find("ShowPos").Children().empty());
    game->Tap("DialogGo/CloseBtn");

    // The last pass scrolls once more with 100 rows already loaded: shown is 110, but the smaller
    // value, 100, is expected.
    for (std::size_t shown = 20; shown <= 110; shown += 10) {
        ScrollToTheEnd();
        ASSERT_EQ(Rows().size(), std::min<std::size_t>(shown, 100));
    }
    for (const auto& leader : leaders)
        EXPECT_EQ(RowText(leader.rank, "ScoreText"), std::to_string(leader.score));
    HubPlayer::Return(*game, "RankView/Close");

    // The board in the workshop leads there too, and the scene is drawn again afterwards.
    Open("Rank", "RankView");
    HubPlayer::Return(*game, "RankView/Close");
    EXPECT_TRUE(game->Find("MainSceneCamera").Require<Camera>().IsRunning());
}

TEST_F(RankRoad, NicknameAndManifestoAreCheckedAndUploaded) {
    Enter();
    Open("UserInfoBtn", "UserInfoView");
    game->Wait(1);
    Look("UserInfoView");
    // The 4 comes from MeleeVictory in the profile, not from the 12 wins of the standing.
    EXPECT_EQ(TextOf("ScreenHeightText"), "胜:4 负:0");
    EXPECT_TRUE(game->Find("GyroVice_2/ShowPos").Find("Gyro_Display_3"));

    game->Tap("ModifyNickNameBtn");
    // These are empty, one character longer than the Chinese name accepted below, fifteen letters
    // long, mixed from two scripts, and broken by a space. The message is the same for all, so the
    // loop also checks that the name did not change.
    for (const char* refused : {"", "一二三四五六七八", "abcdefghijklmno", "旋匠abc", "a b"}) {
        Submit(refused);
        game->Until("用户名至少有一个字符");
        EXPECT_EQ(LocalProfile().NickName, player.profile.NickName) << refused;
    }
    Submit("一二三四五六七");
    EXPECT_EQ(TextOf("UserInfoView/NickName"), "一二三四五六七");
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->NickName, "一二三四五六七");

    // Twenty characters, of which the last counts twice.
    const std::string nineteen = "<b>转</b>一二三四五六七八九十百";
    // The tags count too: 8 characters for the bold part and 11 after it make 19. The rare
    // character takes two UTF-16 units, which gives 21 and is refused, while 千 takes one and just
    // fits into 20.
    game->Tap("ModifyFightManifestoBtn");
    Submit(nineteen + "𠀀");
    game->Until("字符长度不能超过20");
    Submit(nineteen + "千");
    EXPECT_EQ(TextOf("FightManifestoText"), nineteen + "千");
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->FightManifesto, nineteen + "千");
    game->Tap("ModifyFightManifestoBtn");
    // Unlike a nickname, the manifesto may be empty, and the label then shows its standard words.
    Submit("");
    EXPECT_EQ(TextOf("FightManifestoText"), "战斗宣言");
    HubPlayer::Return(*game, "UserInfoView/CloseBtn");
    EXPECT_EQ(TextOf("TopBarView/NickName"), "一二三四五六七");
}

TEST_F(RankRoad, TheProfileShowsTheWayToTheNextGrade) {
    // One slot is marked as empty and the other names gyro 99, which the fixture never added. The
    // screen must cope with both and still show gyro 1.
    player.profile.GyroVice_1 = UserInfo::kNoGyro;
    player.profile.GyroVice_2 = 99;
    Enter();
    // The upper bound belongs to the grade: 3000 still reads 3000/3000, and one point more has no
    // next bound.
    for (const auto& [score, progress] :
         {std::pair{1250, "1250/1400"}, {3000, "3000/3000"}, {3001, "3001/∞"}}) {
        UserDataRoot::Instance().GetUserTempData().GetUser();
        game->Wait(1);
        UserDataRoot::Instance().GetUserTempData().GetUser()->BattleInfo.Score = score;
        Open("UserInfoBtn", "UserInfoView");
        EXPECT_EQ(TextOf("RankSliderText"), progress);
        EXPECT_TRUE(game->Sees("Gyro_Display_1"));
        EXPECT_FALSE(game->Sees("Gyro_Display_2"));
        game->Tap("UserInfoView/CloseBtn");
    }
}

}  // namespace
}  // namespace spinwright

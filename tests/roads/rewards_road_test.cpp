/*
 * Follows treasure boxes and gyros through the hub and checks that what the player gained, changed
 * or lost is still so after another login. The first test opens one box by time and one by video,
 * then adds up gold and props. The second renames, repairs, recycles and removes gyros, entering
 * the hub afresh before each change. Collect only takes the prize, so a box must have been tapped
 * before it is called.
 */
#include "rewards/rewards_test.h"

namespace spinwright {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

class RewardsRoadTest : public RewardsTest {
protected:
    // Adds designs and skins but not glue. A skin count below zero adds nothing, so it cannot
    // lower the sum.
    static int PropsOwned() {
        int count = LocalProfile().DesignAmount();
        for (const auto& skin : Skins().InfosList) count += std::max(skin->Count, 0);
        return count;
    }

    // Takes the prize of a box that has been tapped, and returns its gold.
    int Collect(const std::string& picture) {
        game->Until("showAwardPanel");
        game->Wait(0.9f);
        Picture(picture);
        // The amount has to be read before the panel is closed, as the view that shows it goes
        // away.
        const int gold = std::stoi(TextOf("goldCount"));
        game->Tap("closeAwardBtn");
        game->UntilGone("BoxAwardView");
        return gold;
    }
};

TEST_F(RewardsRoadTest, BoxesUnlockByTimeAndByVideoAndPayOnce) {
    for (const int kind : {1, 2, 3, 4, 2}) player.AddBox(kind, *options.start_time);
    EnterHub();
    game->Until("00:04:40");
    Picture("BoxShelf");

    // The second run starts 1000 seconds after the first. The lock that showed 4:40, or 280
    // seconds, has run out by then, while others still count down.
    const double later = *options.start_time + 1000;
    Quit();
    options.start_time = later;
    EnterHub();
    game->Until("00:13:00");
    game->Tap("BoxPos_4/BoxLegend");
    Look("BoxAwardView");
    WatchVideo("lookAdButton");
    game->Wait(1.1f);
    // The text is just the beginning of a time, so the check does not hang on the exact second.
    EXPECT_FALSE(game->Sees("07:4"));
    EXPECT_EQ(LocalProfile().CanOpenBoxAmount, 9);
    Picture("BoxShelf_unlocked");

    LogInAgain();
    EXPECT_TRUE(Boxes()[3]->UnLock);
    const int gold_before = LocalProfile().CurGold(), props_before = PropsOwned();

    EnterHub();
    // The points are noted before the first tap, and the legend's is used again after the first
    // prize.
    const Vec2 common = game->PointOf("BoxPos_1/BoxCommon"), legend = game->PointOf("BoxPos_4/BoxLegend");
    // While one box bursts, no other tap counts.
    for (const Vec2 point : {common, common, legend}) game->Tap(point);
    game->Wait(0.45f);
    Picture("BoxShelf_burst");
    const int first = Collect("BoxAwardView_common");
    EXPECT_THAT(first, AllOf(Ge(60), Lt(121)));
    game->Wait(2);
    EXPECT_EQ(Boxes().size(), 4u);
    EXPECT_TRUE(game->Sees("4/50"));
    EXPECT_EQ(TextOf("TopBarView/Money/Text"), std::to_string(gold_before + first));
    // The last box of the list has moved into the place that the opened one left. Its lock is
    // still near the 13:00, or 780 seconds, seen earlier.
    EXPECT_EQ(game->Find("BoxPos_1/BoxRare").Require<BoxInfo>().boxInfo, Boxes().back());
    EXPECT_THAT(Boxes().back()->LockTime, AllOf(Ge(700), Lt(800)));

    game->Tap(legend);
    const int second = Collect("BoxAwardView_legend");
    EXPECT_THAT(second, AllOf(Ge(1000), Lt(1801)));

    LogInAgain();
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(LocalProfile().CurGold(), gold_before + first + second);
    // Two opened boxes add exactly two props. The tap on the legend box during the burst has paid
    // nothing extra.
    EXPECT_EQ(PropsOwned(), props_before + 2);
}

// Each change is followed by a login of its own, so that no later upload can carry it.
TEST_F(RewardsRoadTest, EveryChangeToAGyroOutlastsALogin) {
    player.AddGyro(0.9f, 10, 12).SetDurability(35);
    player.AddGyro(0.8f, 22, 5).ComInfo_3.SkinBaseInfo = std::make_shared<UserGyroSkinInfo>(1);
    player.AddGyro();
    player.AddSkin(5, 1);
    player.AddGlue(2, 1);
    // Starts from the hub because each login before it has left the collection. The cells are
    // named by the number of the gyro.
    const auto select = [&](const std::string& cell) {
        EnterHub();
        HubPlayer::Visit(*game, "CollectTog", SceneNameDefine::CollectScene);
        game->Tap("Content/" + cell);
    };

    // The typed text is added to the old name and cut at 20 characters: 4 for 陀螺_3, 8 and 3 for
    // the tags, and 5 digits, so 5678 is lost.
    const std::string name = "陀螺_3</color><b>01234";
    select("3");
    game->Tap("ChangeNameBtn");
    game->Type("</color><b>012345678");
    // Choosing another gyro ends the edit, and must not hand it the name.
    game->Tap("Content/1");
    EXPECT_EQ(TextOf("Content/3/Text"), name);
    LogInAgain();
    EXPECT_EQ(Gyros().Find(3)->Name, name);
    EXPECT_EQ(Gyros().Find(1)->Name, "陀螺_1");

    select("1");
    game->Tap("FixButton");
    game->Tap("Glues/2");
    Look("UseGlueView");
    game->Tap("UseGlueView/FixButton");
    game->Until("修复陀螺:陀螺_1耐久度50");
    // The glue adds 50 to the 35 that gyro 1 was given above.
    EXPECT_EQ(TextOf("DurabilitySlider/value"), "85");
    LogInAgain();
    EXPECT_EQ(Gyros().Find(1)->Durability(), 85);
    // There was one glue of this kind, and using it up removes its entry altogether.
    EXPECT_THAT(Glue().InfosList, testing::IsEmpty());

    select("1");
    game->Tap("FixButton");
    WatchVideo("LookAdButton");
    game->Until("恭喜你获得 ");
    LogInAgain();
    ASSERT_EQ(Glue().InfosList.size(), 1u);
    EXPECT_EQ(Glue().InfosList[0]->Count, 1);

    select("2");
    game->Tap("RecycleButton");
    Look("RecycleView");
    WatchVideo("RecycleView/ConfirmBtn");
    game->Wait(2.4f);
    Picture("AwardDisplayView_recycled");
    EXPECT_TRUE(game->Sees("颗粒木 x1"));
    AcceptAwards();
    EXPECT_EQ(ShownCells().size(), 2u);
    LogInAgain();
    EXPECT_FALSE(Gyros().Find(2));
    // Skin 5 rises from 1 to 3. The third part of this gyro carried skin 1 instead, whose count
    // stays unlimited even though one was awarded.
    EXPECT_EQ(Skins().Find(5)->Count, 3);
    EXPECT_EQ(Skins().Find(1)->Count, UserGyroSkinInfo::kUnlimited);

    select("3");
    game->Tap("RemoveButton");
    game->Until("是否销毁选中的陀螺[" + name + "]?");
    // Cancelling must leave both gyros, so the removal is asked for a second time.
    game->Tap("CancelBtn");
    EXPECT_EQ(ShownCells().size(), 2u);
    game->Tap("RemoveButton");
    game->Tap("DialogView/ConfirmBtn");
    game->Until("已删除");
    EXPECT_EQ(ShownCells().size(), 1u);
    LogInAgain();
    EXPECT_EQ(Gyros().InfosList.size(), 1u);
    EXPECT_EQ(OnServer("UserGyroInfo_3"), "");
    EXPECT_EQ(LocalProfile().GyroVice_2, 3);
}

}  // namespace
}  // namespace spinwright

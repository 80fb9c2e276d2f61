/*
 * Plays the screens before a battle: choosing gyros for the three stands, the mode menu, the
 * battle records, the search for an opponent and its result. Tests change the player's data or the
 * options before Enter where the game must start with them, then tap through the screens and
 * compare what is shown with the local profile and the server's keys. FaultyProxy rejects chosen
 * requests and counts them, which stands in for opponents with incomplete data.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/shell/guide.h"
#include "support/battle_scene_test.h"
#include "support/faulty_proxy.h"

namespace spinwright {
namespace {

using testing::Contains;
using testing::ElementsAre;

using LineUpTest = BattleSceneTest;

// In the order main, first vice, second vice; -1 marks an empty stand.
std::array<int, 3> SlotsOf(const UserInfo& profile) {
    return {profile.GyroMain, profile.GyroVice_1, profile.GyroVice_2};
}

TEST_F(LineUpTest, AGyroMovesBetweenStandsAndOnlyItsNewKeyIsWritten) {
    Enter();
    Look("ShowBattleGyroView");
    game->Tap("ShowBattleGyroView/vice_1");
    game->Tap("SelectGyroView/1");
    Look("SelectGyroView");
    EXPECT_FALSE(game->Sees("ReadyPlayView"));
    game->Tap("ConfirmButton");
    game->Wait(0.5f);
    Picture("ShowBattleGyroView_vacant");

    EXPECT_THAT(SlotsOf(*OnServer<UserInfo>("UserInfo")), ElementsAre(-1, 1, 3));
    EXPECT_EQ(OnServer<UserGyroInfo>("GyroVice_1")->ID, 1);
    // The key of the stand that gyro 1 left still names it. Only the -1 in UserInfo tells that the
    // stand is empty, so the profile has to be read along with the keys.
    EXPECT_EQ(OnServer<UserGyroInfo>("GyroMain")->ID, 1);
    EXPECT_NO_THROW(game->Find("vice_1/Gyro_Display_1"));
    // Gyro 2 gave up its stand to gyro 1 and must not be left in the scene.
    EXPECT_THROW(game->Find("Gyro_Display_2"), DriveError);

    // Folded away, the screen leaves its gyros on the scene's stands, and the picker fills no stand.
    game->Tap("ShowBattleGyroView/ReturnBtn");
    EXPECT_NO_THROW(game->Find("Stand_2/Gyro_Display_1"));
    Picture("ReadyPlayView");
    game->Tap("ChangeGyroBtn");
    game->Tap("SelectGyroView/4");
    game->Tap("ConfirmButton");
    // Confirming in the picker opened from here changes no slot, unlike PutOnStand below, which
    // makes gyro 4 the main one.
    EXPECT_THAT(SlotsOf(LocalProfile()), ElementsAre(-1, 1, 3));
    game->Tap("LineUpBtn");
    BattlePlayer::PutOnStand(*game, "main", 4);
    EXPECT_THAT(SlotsOf(LocalProfile()), ElementsAre(4, 1, 3));
}

TEST_F(LineUpTest, AWornOutGyroIsRefused) {
    Gyro(4).SetDurability(0);
    Enter();
    BattlePlayer::PutOnStand(*game, "main", 4);
    game->Until("耐久度为0的陀螺是无法出战的");
    game->Tap("DialogView/取消");
    // After the refusal nothing is chosen, so confirming just closes the picker and the main stand
    // keeps gyro 1.
    game->Tap("SelectGyroView/ConfirmButton");
    EXPECT_FALSE(game->Sees("SelectGyroView"));
    EXPECT_EQ(LocalProfile().GyroMain, 1);
    // Quitting with the picker open is no fault either.
    game->Tap("ShowBattleGyroView/main");
}

TEST_F(LineUpTest, TheModeMenuSaysWhatIsMissing) {
    Enter();
    // A copy of the full list, since each case cuts the live one down to its first few gyros and
    // the first case leaves none.
    const auto gyros = UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList;
    const struct {
        const char* button;
        int owned, main, vice;
        bool in_tutorial;
        const char* toast;
    } cases[] = {
        {"HighLadderBtn", 0, -1, -1, false, "你还没制作陀螺,快去去制作一个吧!"},
        {"HighLadderBtn", 4, -1, 2, false, "天梯模式(1 vs 1),请选择主将出战陀螺!"},
        {"HighLadderBtn", 4, 9, 2, false, "请选择 主将/副将 出战陀螺!"},
        {"ScrimmageBtn", 2, 1, 2, true, "新手引导期间无法使用该功能!"},
        {"ScrimmageBtn", 2, 1, 2, false, "大乱斗模式(3 vs 3)需要3个陀螺,你制作的陀螺不够3个哦 !"},
        {"ScrimmageBtn", 4, 1, -1, false, "请选择 主将/副将 出战陀螺!"},
    };
    for (const auto& each : cases) {
        UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList.assign(gyros.begin(),
                                                                                gyros.begin() + each.owned);
        LocalProfile().GyroMain = each.main;
        LocalProfile().GyroVice_1 = each.vice;
        GuideConst::IsGuide = each.in_tutorial;
        game->Tap(each.button);
        game->Until(each.toast, 1);
        EXPECT_FALSE(game->Sees("MatchingView")) << each.toast;
        // Two cases expect the same toast, so one left over could pass for the next.
        game->UntilGone(each.toast);
    }
}

TEST_F(LineUpTest, TheRecordPanelListsEachBattleOnceWithNamesAsTyped) {
    for (const int winner : {1, 2}) {
        auto record = std::make_shared<UserBattleRecordInfo>();
        record->Time = "03/09 20:15:00";
        // The tag in the name must show as typed and not be taken for markup.
        record->E_Name = winner == 1 ? "老木匠" : "<b>小满";
        record->Winner = winner;
        record->Score = 100;
        record->AddScore = 13;
        player.battles.Add(record);
    }
    Enter();
    game->Tap("RecordBtn");
    game->Tap("BattleRecordView/CloseBtn");
    game->Tap("RecordBtn");
    Look("BattleRecordView");
    auto rows = game->Texts();
    std::erase_if(rows, [](const std::string& text) { return !text.starts_with("03/09"); });
    // The later record comes first. AddScore has no sign of its own: Winner 1 gives 100 + 13 =
    // 113, Winner 2 gives 100 - 13 = 87. Opening the panel twice must not double the rows.
    EXPECT_THAT(rows, ElementsAre("03/09 20:15:00【失败】对手:【<b>小满】 分数:【87】↓13",
                                  "03/09 20:15:00【胜利】对手:【老木匠】 分数:【113】↑13"));
}

TEST_F(LineUpTest, TheSearchTimesOutAtItsSixtiethTick) {
    Enter();
    FaultyProxy proxy;
    // Candidates come, but never with a whole line-up.
    proxy.Spoil("key=GyroVice_2&", FaultyProxy::Fault::Reject);
    game->Tap("ScrimmageBtn");
    Look("MatchingView");
    game->Until("00:59", 60);
    game->Until("匹配超时！", 1.5f);
    EXPECT_FALSE(game->Sees("MatchingView"));
    // One request for each tick before the sixtieth, which ends the search instead of asking
    // again.
    EXPECT_EQ(proxy.Count("getBattleUser.php"), 59);

    game->Tap("HighLadderBtn");
    // A new search counts from zero again, not from where the last one stopped.
    EXPECT_THAT(game->Texts(), Contains("00:00"));
    game->Tap("MatchingView/CancelBtn");
    game->Wait(3);
    // Three seconds are enough for several ticks, so a timer that outlived the cancel would raise
    // the count.
    EXPECT_EQ(proxy.Count("getBattleUser.php"), 59);
}

// Where a gyro's surface lies on the screen, its lean and spin included.
Box2 SilhouetteOf(const SceneObject& gyro) {
    const Mat4 to_screen = ui::Canvas::RootOf(gyro)->WorldToScreen();
    // Starts inside out, so that the first point sets both corners.
    Box2 extent{Vec2(1e9f), Vec2(-1e9f)};
    for (const MeshRenderer* renderer : gyro.GetAllInTree<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsActive()) continue;
        // The outermost points of a mesh are among its vertices, so its faces need no look.
        for (const Vec3& point : renderer->mesh->positions) {
            const Vec2 seen(TransformPoint(to_screen * renderer->Object().WorldMatrix(), point));
            extent = {glm::min(extent.min, seen), glm::max(extent.max, seen)};
        }
    }
    return extent;
}

// The pagoda is as tall as designs come.
TEST_F(LineUpTest, TheSmallGyrosOfTheMatchResultKeepToTheirCells) {
    player.AddGyro(0.9f, 34, 1);
    // The gyro just added has the ID 5, after the four that the player starts with.
    player.profile.GyroVice_1 = 5;
    for (const auto& [width, height] : {std::pair(540, 960), {540, 1170}, {1080, 2340}}) {
        // Set before Enter, so that the scene is laid out for this window. The last size is the
        // second at twice the scale.
        options.game.window = {.width = width, .height = height};
        Enter();
        BattlePlayer::FindOpponent(*game, AllEnum::BattleType::MultiplayerBattle);
        for (int slot = 1; slot <= 3; ++slot) {
            SceneObject& cell = game->Find(fmt::format("User_Tog{}", slot));
            const Box2 box = ui::Rect::Of(cell).ScreenBox();
            // Looks at four moments, as the gyro's outline changes while it spins.
            for (int frame = 0; frame < 4; ++frame) {
                const Box2 gyro = SilhouetteOf(*cell.Child("ShowPos").Children().at(0));
                // Cutting the outline to the cell leaves it unchanged only if it lies wholly
                // inside.
                EXPECT_EQ(gyro.Intersection(box), gyro) << width << "x" << height << " " << slot;
                game->Wait(0.3f);
            }
        }
    }
}

TEST_F(LineUpTest, ARematchShowsNothingOfTheLastOpponent) {
    Enter();
    BattlePlayer::FindOpponent(*game);
    EXPECT_TRUE(game->Sees("Enemy_Tog3"));
    // The server may name the same player again, whose record would then still be whole.
    UserDataRoot::Instance().GetUserTempData().ClearInfos();

    // Made only now, so that the first opponent arrives whole and leaves a third gyro that the
    // rematch could wrongly show.
    FaultyProxy proxy;
    for (const char* request : {"key=GyroVice_2&", "key=UserInfo&", "getBattleInfo.php"})
        proxy.Spoil(request, FaultyProxy::Fault::Reject);
    game->Tap("ReMatchingBtn");
    game->Tap("AdRewardBtn");
    game->Until("MatchingView", 60);
    game->Until("MatchingResultsView");
    EXPECT_FALSE(game->Sees("Enemy_Tog3"));
    // With the profile and the battle record rejected, placeholders must stand where the last
    // opponent's details were.
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"无名旋匠", "--"}));
}

}  // namespace
}  // namespace spinwright

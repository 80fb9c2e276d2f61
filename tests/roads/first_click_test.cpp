#include "drive/sparring.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "support/battle_player.h"
#include "support/hub_screen_test.h"

namespace spinwright {
namespace {

// A newcomer presses each button once, on the first frame that shows it, where it comes to rest, and holds
// the press for a tenth of a second as a hand does.
class FirstClickTest : public HubScreenTest {
protected:
    void Click(Vec2 point) {
        game->Press(point);
        game->Wait(0.1f);
        game->Release();
        game->Frames();
    }

    // Where the widget rests in the pop-up that the opener opens, seen on an earlier opening.
    Vec2 RestingPoint(const std::string& opener, const std::string& widget, const std::string& close) {
        game->Tap(opener);
        const Vec2 point = game->PointOf(widget);
        game->Tap(close);
        game->Until("MainView");
        return point;
    }

    // Taps the opener; the pop-up opens on the frame of the release.
    void OpenAtOnce(const std::string& opener) {
        game->Press(game->PointOf(opener));
        game->Release();
    }

    // Goes there and waits out the loading view, which takes every press while it stands.
    Vec2 Arrive(const std::string& tab, const std::string& widget) {
        game->Tap(tab);
        game->Until("AsynLoadingView");
        game->UntilGone("AsynLoadingView");
        return game->Find(widget).Require<ui::Rect>().ScreenBox().Center();
    }
};

TEST_F(FirstClickTest, APopUpTakesThePressFromItsFirstFrame) {
    Enter();
    const Vec2 arrow = RestingPoint("SettinBtn", "QualityRightBtn", "SettingView/CloseBtn");
    OpenAtOnce("SettinBtn");
    Click(arrow);
    EXPECT_EQ(game->Find("QualityText").Require<ui::Text>().PlainText(), "30");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    game->Tap("SettingView/CloseBtn");

    const Vec2 cross = RestingPoint("ShowSignInBtn", "SignInView/CloseBtn", "SignInView/CloseBtn");
    OpenAtOnce("ShowSignInBtn");
    Click(cross);
    EXPECT_FALSE(game->Sees("SignInView"));

    // The tutorial's offer asks in the dialog that the whole game shares, which grows from nothing.
    game->Tap("SettinBtn");
    game->Tap("NoviceBtn");
    const Vec2 skip = game->PointOf("DialogView/CancelBtn");
    game->Tap(skip);
    HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);
    game->Tap("SettinBtn");
    OpenAtOnce("NoviceBtn");
    const int skipped = game->Logged("新手引导结束");
    Click(skip);
    EXPECT_FALSE(game->Sees("DialogView"));
    EXPECT_EQ(game->Logged("新手引导结束"), skipped + 1);
}

TEST_F(FirstClickTest, AScreenTakesThePressOnceTheLoadingViewHasGone) {
    Enter();
    Click(Arrive("BattleTog", "ScrimmageBtn"));
    EXPECT_TRUE(game->Sees("大乱斗模式(3 vs 3)需要3个陀螺,你制作的陀螺不够3个哦 !"));
    HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");

    Click(Arrive("GenerateTog", "Left_Tog_Group/Tog_1"));
    EXPECT_TRUE(game->Find("Left_Tog_Group/Tog_1").Require<ui::Toggle>().IsOn());
    EXPECT_TRUE(game->Sees("Content/0"));
}

// A newcomer declines the tutorial, and the notices greet the hub that this reloads. Their cross takes the
// first press, at either time after the answer that a hand might press it, and nothing that stood beneath it
// does.
TEST_F(FirstClickTest, TheNoticesCloseAtTheFirstPressAfterTheTutorialIsDeclined) {
    for (const float delay : {0.5f, 1.5f}) {
        Quit();
        options.game.device.data_dir = folder / fmt::format("newcomer_{}", delay);
        Start();
        HubPlayer::LogIn(*game);
        EXPECT_FALSE(game->Sees("NoticeBoardView"));
        game->Tap("SkipBtn");
        game->Until("是否开始新手引导?");
        game->Tap("CancelBtn");
        game->Wait(delay);
        ASSERT_TRUE(game->Sees("NoticeBoardView")) << delay;
        Click(game->Find("NoticeBoardView/CloseBtn").Require<ui::Rect>().ScreenBox().Center());
        game->Wait(0.5f);
        EXPECT_FALSE(game->Sees("NoticeBoardView")) << delay;
    }
}

// The arena waits for the camera to reach the launch view before it takes a press. A player who holds it a
// moment early, four seconds after 开战, still launches: the hold counts from then.
TEST_F(FirstClickTest, AHoldOnTheArenaThatBeganAMomentEarlyLaunches) {
    player.AddGyro();
    Enter();
    HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
    BattlePlayer::FindOpponent(*game);
    game->UntilGone("UToastView");
    game->Tap("MatchingResultsView/ConfirmBtn");
    game->Wait(4);
    ASSERT_FALSE(game->Sees("LancherTipView"));
    const Vec2 from = Screen::Size() / 2.0f;
    game->Press(from);
    game->Until("LancherTipView");
    const Vec2 to = Sparring::ScreenPointOf({-1, -1});
    for (int step = 1; step <= 10; ++step) {
        game->MoveTo(from + (to - from) * (step / 10.0f));
        game->Wait(0.04f);
    }
    // The radar shows the buff that the drag allots.
    EXPECT_EQ(game->Find("AppendAttributeView").Require<ui::CanvasGroup>().alpha, 1);
    game->Release();
    game->Until("BattleView", 3);
}

}  // namespace
}  // namespace spinwright

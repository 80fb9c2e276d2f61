/*
 * Leads players through the tutorial, from a careful one who wins to those who lose, stray, leave
 * or break it off. Follow does most of the work: it waits for a tip, notes its step, and taps
 * where the tip points until a wanted step is up or the tutorial ends. The fields pictures, carves
 * and strays change what it does and must be set before it runs, while seen and has_won hold what
 * it found. ExpectGraduated comes last, as it needs the finished tutorial and the hub.
 */
#include "data/stores/user_data_root.h"
#include "drive/carver.h"
#include "engine/core/screen.h"
#include "framework/core/event_center.h"
#include "hub/tutorial/novice_guide_view.h"
#include "platform/records/json_records.h"
#include "support/battle_player.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

using enum GuideStepName;

constexpr const char* kEndLine = "新手引导结束";

class TutorialRoad : public GameTest {
protected:
    // The instance is null once the tutorial has ended, so Overlay and Step may be used only while
    // it runs.
    static NoviceGuideView& Overlay() { return *NoviceGuideView::_instance(); }
    static GuideStep& Step() { return Overlay().CurrentStep(); }

    void AcceptAsNewPlayer() {
        Start();
        HubPlayer::LogIn(*game);
        game->Tap("SkipBtn");
        game->Tap("ConfirmBtn");
    }

    // A tap made too early can be lost, so this waits for the card and the frame, for the loading
    // view to go, and then a moment longer.
    void AwaitTip() {
        game->Until("a tip whose hole has come to rest", [&] {
            return game->Sees("TipPanel/Card") && game->Sees("Frame/Edge") && !game->Sees("AsynLoadingView");
        });
        game->Wait(0.3f);
    }

    // The hand, when shown, marks the exact spot. Without it the middle of the step's target is
    // tapped.
    void TapWhereItPoints() {
        const bool points = game->Sees("TipPanel/Hand");
        game->Tap((points ? ui::Rect::Of(game->Find("TipPanel/Hand")) : *Step().target).ScreenBox().Center());
    }

    // Whatever is pressed outside the hole of a step that waits for an action, nothing comes of it.
    void PressAllAround() {
        // Steps that can be skipped or paused are left out, since a tap elsewhere may rightly act
        // on them.
        if (Step().CanSkip || Step().CanPause) return;
        const GuideStep* before = &Step();
        // The points are shares of the screen, so any size works: five columns from 0.08 to 0.92
        // and nine rows from 0.04 to 0.96. Those inside the target are passed over.
        for (float x = 0.08f; x < 1; x += 0.21f) {
            for (float y = 0.04f; y < 1; y += 0.115f) {
                const Vec2 point = Screen::Size() * Vec2(x, y);
                if (!before->target->ContainsScreenPoint(point)) game->Tap(point);
            }
        }
        EXPECT_EQ(&Step(), before);
        EXPECT_TRUE(before->IsRunning()) << NameOf(before->StepName);
    }

    // Follows the tips until that step is up, or the tutorial is over.
    void Follow(std::optional<GuideStepName> until = {}) {
        for (int presses = 0; GuideConst::IsGuide; ++presses) {
            // The limit turns a step that never gives way into a failure that names it, instead of
            // an endless loop.
            ASSERT_LT(presses, 60) << "stuck at " << NameOf(Step().StepName);
            AwaitTip();
            const GuideStepName step = Step().StepName;
            // Returns before the step is noted or tapped, so the caller finds its tip still up.
            if (step == until) return;
            // The insertion succeeds only the first time, so a repeated step gets no second
            // picture. It stands first in the condition because steps must be noted even when no
            // pictures are wanted.
            if (seen.insert(step).second && !pictures.empty())
                Picture(fmt::format("Tutorial_{}_{:02}", pictures, seen.size()));
            if (strays) PressAllAround();
            // This step is finished by making the three parts of a gyro, not by a tap on the tip.
            if (step == TipStartGenerateGyroSelf) {
                MakeGyro();
                continue;
            }
            TapWhereItPoints();
            // Only this step leads into a battle, which has to be fought to its end before another
            // tip can be awaited.
            if (step != MatchResult_StartGame) continue;
            game->UntilGone("MatchingResultsView");
            BattlePlayer::Launch(*game);
            has_won = BattlePlayer::FightToSettlement(*game);
        }
    }

    void MakeGyro() {
        if (carves) return Carver::CarveGyro(*game);
        // Confirms the three parts without carving them.
        for (int part = 0; part < 3; ++part) {
            Carver::AwaitBlock(*game);
            // The button rests for a second after each part.
            game->Wait(1);
            game->Tap("ConfirmBtn");
        }
    }

    void ExpectGraduated() {
        HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);
        EXPECT_EQ(game->Logged(kEndLine), 1);
        EXPECT_FALSE(NoviceGuideView::_instance());
        // The server's copy is read because it shows that the end of the tutorial was uploaded,
        // not just noted locally.
        const auto uploaded = ServerOf(options.game.device.data_dir).Get(LocalProfile().UID(), "UserInfo");
        EXPECT_FALSE(platform::FromJson<UserInfo>(uploaded)->IsBeginnerGuidance);
        // A visit to another scene and back shows that the hub no longer holds the player.
        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
        HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");
    }

    // Names the series of pictures. When empty, none are taken.
    std::string pictures;
    bool carves = false, strays = false, has_won = false;
    std::set<GuideStepName> seen;
};

TEST_F(TutorialRoad, ACarefulNewPlayerIsLedThroughEveryStepToAWin) {
    pictures = "Win";
    carves = true;
    AcceptAsNewPlayer();
    Follow();
    EXPECT_TRUE(has_won);
    // The number of different steps is the same whether the battle is won or lost.
    EXPECT_EQ(seen.size(), 34u);
    EXPECT_EQ(LocalProfile().TreasureBoxAmount(), 1);
    ExpectGraduated();
}

TEST_F(TutorialRoad, ACarelessOneOnATallScreenLosesAndStillFinishes) {
    options.game.window = {.width = 540, .height = 1170};
    pictures = "Loss";
    strays = true;
    AcceptAsNewPlayer();
    // The hub cannot be left in the moment before the first step.
    game->Tap(ui::Rect::Of(game->Find("ShopTog")).ScreenBox().Center());
    Follow();
    EXPECT_FALSE(has_won);
    EXPECT_EQ(seen.size(), 34u);
    ExpectGraduated();
}

TEST_F(TutorialRoad, AVeteranWhoPicksAWornOutGyroIsLedBackToTheStand) {
    SavedPlayer player;
    // With no durability left, this gyro brings up the dialog that is cancelled below.
    player.AddGyro().SetDurability(0);
    player.Install(options.game.device.data_dir);
    Start();
    HubPlayer::ReachHub(*game);
    game->Tap("SettinBtn");
    game->Tap("NoviceBtn");
    game->Tap("ConfirmBtn");
    Follow(Battle_SelectGyro);
    game->Tap("SelectGyroView/1");
    game->Tap("SelectGyroView/ConfirmButton");
    game->Tap("CancelBtn");
    // With nothing chosen this closes the picker.
    game->Tap("SelectGyroView/ConfirmButton");
    AwaitTip();
    TapWhereItPoints();
    // The saved player had only gyro 1, so 2 is the one made on the way here.
    game->Tap("SelectGyroView/2");
    Follow();
    ExpectGraduated();
}

TEST_F(TutorialRoad, APlayerWhoSlipsBackToTheHubIsTakenUpThere) {
    AcceptAsNewPlayer();
    Follow(CompleteView_ToMainScene);
    game->Tap(Screen::Size() / 2.0f);
    game->Tap("重新雕刻");
    game->Tap("DialogView/ConfirmBtn");
    game->Tap("领取奖励");
    game->Tap("GenerateGyroView/ReturnBtn");
    // The question does not have to appear, and both ways lead back to the hub.
    if (game->Sees("DialogView")) game->Tap("DialogView/ConfirmBtn");
    HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);
    AwaitTip();
    // The tutorial goes back to a step that can be done from the hub, instead of waiting for one
    // in the scene that was left.
    EXPECT_EQ(Step().StepName, StartGenerateGyro);
    Follow();
    ExpectGraduated();
}

TEST_F(TutorialRoad, TheKeyPEndsItInTheHub) {
    AcceptAsNewPlayer();
    AwaitTip();
    game->PressKey(Key{'p'});
    game->Frames(2);
    EXPECT_FALSE(GuideConst::IsGuide);
    EXPECT_FALSE(NoviceGuideView::_instance());
    // The line marks a tutorial played to its end, so breaking it off must not log it.
    EXPECT_EQ(game->Logged(kEndLine), 0);
    HubPlayer::Visit(*game, "GenerateTog", SceneNameDefine::GenerateScene);
    HubPlayer::Return(*game, "ReturnButton");
}

TEST_F(TutorialRoad, ABadOrInterruptedStartBlocksNoLaterStep) {
    AcceptAsNewPlayer();
    AwaitTip();
    // No step has this number, and the call must leave the current step as it was.
    Overlay().ExcuteStep(99);
    // The delay keeps step 3 waiting, so that Hide falls in between. The first step is still
    // current then, and after 0.6 seconds, more than the delay, step 3 has come up all the same.
    Overlay().Object().Child("Steps/Tip_Expend_SkinOrDesign").Require<GuideStep>().delayTime = 0.5f;
    Overlay().ExcuteStep(3);
    Overlay().Hide();
    EXPECT_EQ(Step().StepName, StartGenerateGyro);
    game->Wait(0.6f);
    EXPECT_EQ(Step().StepName, Tip_Expend_SkinOrDesign);

    // A note can be pressed away even when its widget is gone, but not while its hole moves.
    Overlay().ExcuteStep(6);
    game->Tap(Screen::Size() / 2.0f);
    EXPECT_EQ(Step().StepName, TipMoveCut);
    game->Wait(0.5f);
    game->Tap(Screen::Size() / 2.0f);
    EXPECT_EQ(Step().StepName, TipCutUIInfo);
}

TEST_F(TutorialRoad, TheTipsScreenCanBeClosedOnceItsLastPageWasRead) {
    Start(kEmptyScene);
    UIManager::Instance().Open(ResPath::GUIDE_UI_RES, UIViewName::UI_BEGINNER_VIEW);
    // The message is sent after the view was opened, so that the view is there to receive it.
    EventCenter::Broadcast(EventCode::SET_BEGINNER_MESSAGE, AllEnum::BeginnerMessage::BattleSceneTip);
    Look("BeginnerView");
    EXPECT_FALSE(game->Sees("CloseBtn") || game->Sees("lastBtn"));
    game->Tap("nextBtn");
    EXPECT_TRUE(game->Sees("胶水"));
    EXPECT_FALSE(game->Sees("nextBtn"));
    // Back on the first page the close button is still there, although it was missing before the
    // last page had been read.
    game->Tap("lastBtn");
    game->Tap("CloseBtn");
    EXPECT_FALSE(game->Sees("BeginnerView"));
}

}  // namespace
}  // namespace spinwright

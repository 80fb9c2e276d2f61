/*
 * Walks the ways into the game and around the hub: the first start and the ones after it, logins
 * that fail, and each tab and model with its way back. Starting again within a test keeps the data
 * folder, so a later start shows what the earlier one left behind. The fault test breaks the
 * connection through a proxy and heals it before each new attempt.
 */
#include "data/stores/user_data_root.h"
#include "framework/shell/game_data.h"
#include "support/faulty_proxy.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

using EntryRoad = GameTest;
using namespace SceneNameDefine;

TEST_F(EntryRoad, AFirstStartLeadsToTheHubAndASecondOneGoesStraightIn) {
    Start();
    game->Wait(2.5f);
    Picture("Logo");
    game->Wait(2.5f);
    Picture("HealthNotice");
    game->Until("StartView");
    game->Wait(1.2f);
    Look("StartView");

    game->Tap("StartBtn");
    Look("DealDialog");
    game->Tap("DealDialog/ConfirmBtn");
    // Confirming without the tick gets only this message; the dialog stays, so the same button can
    // be tapped again below.
    EXPECT_TRUE(game->Sees("请点击同意协议!"));
    game->Tap("AgreeTog");
    game->Tap("DealDialog/ConfirmBtn");

    game->Until("StoryView");
    game->Wait(9);
    Look("StoryView");
    game->Tap("SkipBtn");
    game->Until("是否开始新手引导?");
    Look("DialogView");
    game->Tap("CancelBtn");
    game->Until("MainView");
    HubPlayer::AwaitScene(*game, MainScene);
    EXPECT_FALSE(game->Sees("StoryView"));
    EXPECT_FALSE(LocalProfile().IsBeginnerGuidance);

    // The notices waited for the hub that the answer reloaded.
    Look("NoticeBoardView");
    game->Tap("旋一只陀螺");
    game->Wait(0.5f);
    Picture("Notice");
    game->Tap("BackBtn");
    game->Tap("NoticeBoardView/CloseBtn");
    game->Wait(4);
    Picture("NewHub");
    EXPECT_TRUE(game->Sees("0/50"));

    Start();
    game->Tap("StartBtn");
    // The consent and the declined tutorial were kept from the first start, so neither is asked
    // for again.
    EXPECT_FALSE(game->Sees("DealDialog"));
    HubPlayer::AwaitScene(*game, MainScene);
    EXPECT_FALSE(game->Sees("StoryView"));
    // This toggle is what keeps the notice board away on the third start.
    game->Tap("CloseTog");

    Start();
    HubPlayer::LogIn(*game);
    EXPECT_FALSE(game->Sees("NoticeBoardView"));
}

TEST_F(EntryRoad, AFailedLoginOrDeletionCanBeTriedAgain) {
    SavedPlayer player;
    // An odd sum to know the profile by: it has to come through three failed logins and a failed
    // deletion.
    player.profile.SetCurGold(77);
    player.Install(options.game.device.data_dir);
    Start();
    FaultyProxy proxy;
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"refused", [&] { proxy.Refuse(); }},
        {"rejected", [&] { proxy.Spoil("setUser.php", FaultyProxy::Fault::Reject); }},
        {"merge_failed", [&] { proxy.Spoil("key=UserInfo", FaultyProxy::Fault::Fail); }},
    };
    for (const auto& [name, fault] : faults) {
        fault();
        game->Tap("StartBtn");
        game->Until("登录失败");
        // The failure's reason shows in the same frame.
        EXPECT_EQ(FindToastFault(), "") << name;
        game->Wait(0.2f);
        Picture(std::string("StartView_login_") + name);
        // The next round waits for the same words, so this message has to be gone first or it
        // would pass for the new one.
        game->UntilGone("登录失败");
        proxy.Heal();
    }

    // The deletion is asked for while the server cannot be reached, so the account has to be there
    // for the login at the end.
    proxy.Refuse();
    game->Tap("DealBackBtn");
    Look("DealBackDialog");
    game->Tap("DeleteBtn");
    game->Tap("DealBackDialog/CloseBtn");
    proxy.Heal();

    HubPlayer::LogIn(*game);
    EXPECT_EQ(LocalProfile().CurGold(), 77);
}

TEST_F(EntryRoad, EveryTabAndEveryModelLeadsToItsPlaceAndBack) {
    SavedPlayer player;
    player.profile.SetCurGold(5888);
    player.AddGyro();
    for (const int kind : {1, 2, 3, 4}) player.AddBox(kind, 0);
    player.Install(options.game.device.data_dir);
    Start();
    HubPlayer::ReachHub(*game);
    game->Wait(6);
    Picture("Hub");

    struct Way {
        // The back button's name is given only where it differs from the usual one.
        const char *tab, *model, *scene, *back = "ReturnBtn";
    };
    for (const Way& way : {Way{"GenerateTog", "Generage", GenerateScene, "ReturnButton"},
                           Way{"BattleTog", "Battle", BattleScene}, Way{"ShopTog", "Shop", ShopScene},
                           Way{"CollectTog", "Collect", CollectScene, "ReturnButton"},
                           Way{"illustratedTog", "illustrated", illustratedScene}}) {
        for (const char* entrance : {way.tab, way.model}) {
            SCOPED_TRACE(entrance);
            game->Tap(entrance);
            game->Wait(1.5f);
            // Compares pointers and not text, which works because `entrance` is a copy of the very
            // pointer in `way`. One picture is taken for each place, on the way in through its
            // model.
            if (entrance == way.model) Picture(std::string("Into") + way.model);
            HubPlayer::AwaitScene(*game, way.scene);
            // The arena opens with this view on top, which has a return button of its own and has
            // to be closed first.
            if (way.scene == BattleScene) game->Tap("ShowBattleGyroView/ReturnBtn");
            HubPlayer::Visit(*game, way.back, MainScene);
        }
    }

    game->Tap("Rank");
    game->Wait(1.5f);
    Picture("IntoRank");
    game->Tap("RankView/Close");
    game->Until("MainView");
    // Closing the ranking has to leave the hub open to input again.
    EXPECT_TRUE(GameData::CanOperation);
}

}  // namespace
}  // namespace spinwright

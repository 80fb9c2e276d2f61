/*
 * Takes battles to the settlement view and checks the outcome on screen, in the local stores and
 * in the records on the server. Settle finds an opponent and hands over to SettleNow, which writes
 * a result into GameData::BattleInfo and opens the view; tests that need something between the two
 * steps call them apart, and two play a real battle instead. A fault in the network or on the disk
 * has to be in place before the step that should meet it.
 */
#include "battle/battle_widgets.h"
#include "framework/core/event_center.h"
#include "framework/shell/k_scene_manager.h"
#include "rewards/settlement/accounting_view.h"
#include "support/battle_scene_test.h"
#include "support/faulty_proxy.h"
#include "support/full_disk.h"
#include "support/hub_player.h"
#include "support/unwritable_saves.h"

namespace spinwright {
namespace {

using AllEnum::BattleType;
using AllEnum::WinnerType;

class SettlementTest : public BattleSceneTest {
protected:
    // Meets an opponent by taps, and goes straight to the settlement of that result.
    void Settle(BattleType type, WinnerType winner) {
        BattlePlayer::FindOpponent(*game, type);
        SettleNow(winner);
    }

    // Skips the fight: the winner and the time are written before the view opens, so that it finds
    // them there. Eight seconds lies below ten, where RollTimeBonus first falls.
    void SettleNow(WinnerType winner) {
        UIManager::Instance().CloseAllView(false);
        GameData::BattleInfo->WinnerType = winner;
        GameData::BattleInfo->Time = 8;
        OpenBattleView(UIViewName::UI_ACCOUNTING_VIEW);
        // Tests read the server and the stores as soon as this returns, so this second has to
        // cover the settlement's requests.
        game->Wait(1);
    }

    std::size_t BoxesOnServer() const {
        return OnServer<UserTreasureBoxInfos>("UserTreasureBoxInfo")->InfosList.size();
    }
};

TEST_F(SettlementTest, TheTimeBonusFallsAtTenAndTwentySeconds) {
    Start(kEmptyScene);
    // The times stand on both sides of each step, 9 and 10, then 19 and 20, so a comparison that
    // is off by one fails.
    for (const auto& [seconds, least, most] :
         {std::tuple(9, 100, 149), {10, 75, 99}, {19, 75, 99}, {20, 50, 74}}) {
        // The checks want the exact ends of the range. If the rolls are even, 2000 of them miss a
        // given one of the 50 values from 100 to 149 with a chance of 0.98 to the power 2000,
        // which is next to nothing.
        std::vector<int> rolls(2000);
        for (int& roll : rolls) roll = RollTimeBonus(seconds);
        EXPECT_EQ(std::ranges::min(rolls), least) << seconds;
        EXPECT_EQ(std::ranges::max(rolls), most) << seconds;
    }
}

TEST_F(SettlementTest, ABrawlUploadsEveryWornGyroAndTheEmptiedStand) {
    // Three points are few enough for one battle to use up. The stored durability then stops at 0,
    // and the gyro leaves its stand.
    Gyro(3).SetDurability(3);
    Enter();
    Settle(BattleType::MultiplayerBattle, WinnerType::Enemy);
    game->Until("检测到您的陀螺耐久度已经低于0");
    game->Tap("DialogView/取消");
    game->Wait(1.5f);
    Picture("AccountingView_brawl_lost");
    game->Tap("AccountingView/ReturnBtn");
    Quit();

    for (const int id : {1, 2}) {
        EXPECT_THAT(OnServer<UserGyroInfo>(fmt::format("UserGyroInfo_{}", id))->Durability(),
                    testing::AllOf(testing::Ge(93), testing::Le(97)));
    }
    EXPECT_EQ(OnServer<UserGyroInfo>("UserGyroInfo_3")->Durability(), 0);
    const auto profile = OnServer<UserInfo>("UserInfo");
    EXPECT_EQ(profile->GyroVice_1, 2);
    EXPECT_EQ(profile->GyroVice_2, UserInfo::kNoGyro);
    EXPECT_EQ(profile->MeleeDefeat, 1);
}

TEST_F(SettlementTest, QuittingAtTheSettlementStillEmptiesAWornStand) {
    Gyro(1).SetDurability(1);
    // The game quits while the notice is still up, so the emptied stand must be uploaded without a
    // tap. The second round shows that the upload does not depend on a local save that worked.
    for (const bool can_save : {true, false}) {
        SCOPED_TRACE(can_save);
        Enter();
        std::optional<UnwritableSaves> refused;
        // Refused only after Enter, so that the login can still save, and until the end of the
        // round, past Quit.
        if (!can_save) refused.emplace(options.game.device.data_dir);
        Settle(BattleType::SingleBattle, WinnerType::Player);
        game->Until("检测到您的出战陀螺耐久度已经低于0");
        Quit();
        EXPECT_EQ(OnServer<UserInfo>("UserInfo")->GyroMain, UserInfo::kNoGyro);
    }
}

TEST_F(SettlementTest, WhatASettlementCouldNotSaveIsUploadedAndComesBackWithTheNextLogin) {
    constexpr const char* kNotice = "存档失败，请检查存储空间";
    constexpr int gold = 500;
    player.profile.SetCurGold(gold);
    Enter();
    {
        // Covers the battle, the settlement and the way back, and ends with this block, so that
        // the later login can save what it downloads.
        const UnwritableSaves refused(options.game.device.data_dir);
        // The winner of a real battle is not fixed. Either way the player ends with exactly one
        // box, the count that the checks below rely on.
        if (!BattlePlayer::Play(*game)) {
            // A lost battle pays no box, but a video does, and that saves and uploads again.
            game->Tap("LookAdBtn");
            game->Tap("AdRewardBtn");
            game->UntilGone("LookAdBtn");
        }
        game->Until(kNotice);
        Picture("AccountingView_save_failed");
        game->Wait(1.5f);
        game->Tap("AccountingView/ReturnBtn");
        game->Until("ReadyPlayView");
    }
    // The settlement, the ladder's record and the video saved within a few seconds: one notice.
    EXPECT_EQ(game->Logged("print :" + std::string(kNotice)), 1);

    // The files are as they were; the server has it all.
    // Each start has stores of its own.
    const auto stores = [] { return &UserDataRoot::Instance(); };
    Start(kEmptyScene);
    EXPECT_EQ(LocalProfile().CurGold(), gold);
    EXPECT_THAT(stores()->GetUserTreasureBoxData().GetInfos()->InfosList, testing::IsEmpty());
    const auto profile = OnServer<UserInfo>("UserInfo");
    const auto boxes = OnServer<UserTreasureBoxInfos>("UserTreasureBoxInfo");
    EXPECT_GT(profile->CurGold(), gold);
    EXPECT_EQ(boxes->InfosList.size(), 1u);
    EXPECT_EQ(OnServer<UserBattleRecordAllInfos>("UserBattleRecordInfo")->InfosList.size(), 1u);
    // Compared with the durability that the player was set up with, so the check needs no exact
    // figure for the wear.
    const auto worn = OnServer<UserGyroInfo>(fmt::format("UserGyroInfo_{}", profile->GyroMain));
    EXPECT_LT(worn->Durability(), Gyro(worn->ID).Durability());

    Start();
    HubPlayer::ReachHub(*game);
    EXPECT_EQ(LocalProfile().CurGold(), profile->CurGold());
    const auto& held = stores()->GetUserTreasureBoxData().GetInfos()->InfosList;
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->ID, boxes->InfosList[0]->ID);
    EXPECT_EQ(held[0]->GetBoxDate, boxes->InfosList[0]->GetBoxDate);
    EXPECT_EQ(stores()->GetUserGyroData().GetInfos()->Find(worn->ID)->Durability(), worn->Durability());
}

// With the local server, a full disk keeps the records from its database too. Once the disk has room,
// the next upload that the server takes brings the rest with it, so that the next login takes them back.
TEST_F(SettlementTest, WhatASettlementOnAFullDiskShowedComesBackOnceTheDiskHasRoom) {
    FullDisk disk(options.game.device.data_dir);
    if (!disk.IsMounted()) GTEST_SKIP() << "A disk of its own cannot be mounted here";
    constexpr int gold = 500;
    player.profile.SetCurGold(gold);
    Enter();
    // Filled after the login, so that the player's records are in place and only what the battle
    // writes is lost.
    disk.Fill();
    if (!BattlePlayer::Play(*game)) {
        game->Tap("LookAdBtn");
        game->Tap("AdRewardBtn");
        game->UntilGone("LookAdBtn");
    }
    game->Until("存档失败，请检查存储空间");
    // These values now live in the running game alone, and are what the next login has to bring
    // back.
    const int shown_gold = LocalProfile().CurGold();
    const auto shown_box = UserDataRoot::Instance().GetUserTreasureBoxData().GetInfos()->InfosList.at(0);
    const int worn_id = LocalProfile().GyroMain;
    const int worn = UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(worn_id)->Durability();
    EXPECT_GT(shown_gold, gold);
    EXPECT_THAT(OnServer<UserTreasureBoxInfos>("UserTreasureBoxInfo")->InfosList, testing::IsEmpty());

    // The disk is freed, and the player only changes a stand, which uploads the profile alone.
    disk.Free();
    game->Tap("AccountingView/ReturnBtn");
    game->Until("ReadyPlayView");
    HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");
    HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
    game->Until("ShowBattleGyroView");
    BattlePlayer::PutOnStand(*game, "vice_2", 4);
    game->Wait(1);

    Start();
    HubPlayer::ReachHub(*game);
    UserDataRoot& stores = UserDataRoot::Instance();
    EXPECT_EQ(LocalProfile().CurGold(), shown_gold);
    const auto& boxes = stores.GetUserTreasureBoxData().GetInfos()->InfosList;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->GetBoxDate, shown_box->GetBoxDate);
    EXPECT_EQ(stores.GetUserGyroData().GetInfos()->Find(worn_id)->Durability(), worn);
    EXPECT_EQ(LocalProfile().GyroVice_2, 4);
}

TEST_F(SettlementTest, WhatCouldNotBeReadIsLeftAlone) {
    player.Install(options.game.device.data_dir);
    Start(kEmptyScene);
    const std::string best_key = ServerKey::CurrentMaxScore();
    // Which opponent will be matched is not known yet, so each candidate gets the same score and
    // history, and the player too.
    auto everyone = Server().Opponents(SavedPlayer::kUid);
    everyone.push_back(SavedPlayer::kUid);
    const std::string history = R"({"InfosList":[{"E_Name":"旧对手"}]})";
    for (const std::string& uid : everyone) {
        Server().Set(uid, best_key, "2900");
        Server().Set(uid, ServerKey::UserBattleRecordInfo, history);
    }

    // The reads fail while the scene loads and the opponent is matched, and the proxy is healed
    // before the settlement. A write would therefore get through, and an unchanged value shows
    // that the client did not send one over data it had failed to read.
    FaultyProxy proxy;
    proxy.Spoil("key=" + best_key, FaultyProxy::Fault::Fail);
    proxy.Spoil("key=UserBattleRecordInfo&", FaultyProxy::Fault::Fail);
    KSceneManager::Instance().LoadScene(SceneNameDefine::BattleScene);
    BattlePlayer::FindOpponent(*game);
    proxy.Heal();
    SettleNow(WinnerType::Player);

    const std::string enemy = GameData::MatchPlayerInfo->UID;
    EXPECT_EQ(Server().Get(enemy, ServerKey::UserBattleRecordInfo), history);
    EXPECT_EQ(Server().Get(enemy, best_key), "2900");
    EXPECT_EQ(Server().Get(SavedPlayer::kUid, best_key), "2900");
    EXPECT_EQ(OnServer<UserBattleRecordAllInfos>(ServerKey::UserBattleRecordInfo)->InfosList.back()->Winner,
              1);
}

TEST_F(SettlementTest, AFailedScoreRequestKeepsTheRewardsAndRecordsNothing) {
    Enter();
    FaultyProxy proxy;
    proxy.Spoil("battleResult.php", FaultyProxy::Fault::Fail);
    Settle(BattleType::SingleBattle, WinnerType::Player);
    // Gold and box do not wait for the server's answer. The battle record does: without a score
    // change none is kept.
    EXPECT_GE(LocalProfile().CurGold(), 150);
    EXPECT_EQ(LocalProfile().TreasureBoxAmount(), 1);
    EXPECT_THAT(UserDataRoot::Instance().GetUserBattleData().GetInfos()->InfosList, testing::IsEmpty());
}

// The connection drops after the server has settled the battle and before its answer arrives: the battle
// counts once for both players, and the settlement goes on as it does without an answer.
TEST_F(SettlementTest, ASettlementWhoseAnswerIsLostCountsOnce) {
    Enter();
    FaultyProxy proxy;
    proxy.Spoil("battleResult.php", FaultyProxy::Fault::Drop);
    BattlePlayer::FindOpponent(*game);
    // The opponent is matched apart from the settlement, so that both standings can be read before
    // it and compared as differences.
    const std::string enemy = GameData::MatchPlayerInfo->UID;
    const auto battles = [&](const std::string& uid) {
        const server::Standing standing = Server().StandingOf(uid);
        return std::pair(standing.win, standing.lose);
    };
    const auto [own_wins, own_losses] = battles(SavedPlayer::kUid);
    const auto [enemy_wins, enemy_losses] = battles(enemy);
    SettleNow(WinnerType::Player);
    game->Wait(2);
    Picture("AccountingView_answer_lost");

    // A second request would settle the same battle again.
    EXPECT_EQ(proxy.Count("battleResult.php"), 1);
    EXPECT_EQ(battles(SavedPlayer::kUid), std::pair(own_wins + 1, own_losses));
    EXPECT_EQ(battles(enemy), std::pair(enemy_wins, enemy_losses + 1));
    EXPECT_EQ(game->Logged("print :<color=red>服务器连接异常！"), 1);
    EXPECT_GE(LocalProfile().CurGold(), 150);
    EXPECT_EQ(LocalProfile().TreasureBoxAmount(), 1);
    EXPECT_THAT(UserDataRoot::Instance().GetUserBattleData().GetInfos()->InfosList, testing::IsEmpty());
}

TEST_F(SettlementTest, AFractionalScoreChangeCountsRoundedHalfAwayFromZero) {
    Enter();
    FaultyProxy proxy;
    // Half away from zero makes 13 of 12.5, where half to even would make 12, so this value tells
    // the two rules apart.
    proxy.Answer("battleResult.php", R"({"ret":0,"score":"12.5"})");
    Settle(BattleType::SingleBattle, WinnerType::Enemy);
    EXPECT_EQ(GameData::BattleInfo->ClearingScore, "13");
    // ClearingScore has no sign; the view adds the minus for a loss. From a standing of 1000 it
    // would show 987 and -13.
    EXPECT_TRUE(game->Sees(fmt::format("{}   -13", player.standing.score - 13)));
    const auto& history = UserDataRoot::Instance().GetUserBattleData().GetInfos()->InfosList;
    ASSERT_EQ(history.size(), 1u);
    // The record keeps the change without its sign as well, and in Score the standing from before
    // the battle.
    EXPECT_EQ(history.back()->AddScore, 13);
    EXPECT_EQ(history.back()->Score, player.standing.score);
}

TEST_F(SettlementTest, AVideoEarnsOneBoxAfterALossUntilTheShelfIsFull) {
    // Leaves the shelf one box short of full: 49 boxes with the limit of 50.
    for (int i = 1; i < GameData::TreasureBoxMaxCount; ++i) player.AddBox(1, *options.start_time);
    Enter();
    Settle(BattleType::SingleBattle, WinnerType::Enemy);
    const int change = std::stoi(GameData::BattleInfo->ClearingScore);
    EXPECT_TRUE(game->Sees(fmt::format("{}   -{}", player.standing.score - change, change)));
    EXPECT_EQ(BoxesOnServer(), 49u);
    game->Tap("LookAdBtn");
    game->Tap("AdRewardBtn");
    game->UntilGone("LookAdBtn");
    // Sends the reward event again after the button has gone. The shelf is full by now too, so it
    // is the text of the notice that shows the refusal was for a second box and not for the limit.
    EventCenter::Broadcast(EventCode::REWARDAD_GETBOX);
    game->Until("你已经获得过一个宝箱了 !");
    EXPECT_EQ(BoxesOnServer(), 50u);

    game->Tap("AccountingView/ReturnBtn");
    OpenBattleView(UIViewName::UI_READYPLAYVIEW_VIEW);
    Settle(BattleType::SingleBattle, WinnerType::Player);
    EXPECT_TRUE(game->Sees("宝箱获取失败，宝箱数量已达上限!"));
    EXPECT_EQ(BoxesOnServer(), 50u);
}

}  // namespace
}  // namespace spinwright

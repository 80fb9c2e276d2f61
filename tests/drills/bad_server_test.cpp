// Spoils the requests of a login, of keeping a gyro and of a settlement, one at a time.

#include <set>

#include "data/stores/user_data_root.h"
#include "drive/carver.h"
#include "platform/records/json_records.h"
#include "support/battle_player.h"
#include "support/drill_scale.h"
#include "support/faulty_proxy.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

using namespace SceneNameDefine;
using Fault = FaultyProxy::Fault;

constexpr int kGold = 777;

// What tells a request from the others, in every run: its script, or its key and its direction.
std::string MarkOf(const std::string& target) {
    const auto key = target.find("key=");
    if (key == std::string::npos) return target.substr(0, target.find('?'));
    return target.substr(key, target.find('=', target.find('&', key)) - key);
}

// Without a fault for its parameter, the server refuses every connection.
class BadServer : public GameTest, public testing::WithParamInterface<std::optional<Fault>> {
protected:
    BadServer() {
        player.profile.SetCurGold(kGold);
        player.AddGyro();
        player.AddBox(1, 0);
    }

    // Plays once to learn the requests, and again for a few of them. A scale of 20 takes them all.
    void Drill(const std::function<void()>& play) {
        const auto start_time = options.start_time;
        const auto play_afresh = [&] {
            Quit();
            options.start_time = start_time;
            std::filesystem::remove_all(options.game.device.data_dir);
            player.Install(options.game.device.data_dir);
            play();
        };
        if (!GetParam()) {
            spoiled_ = "";
            return play_afresh();
        }
        play_afresh();
        std::vector<std::string> marks(marks_.begin(), marks_.end());
        ASSERT_FALSE(marks.empty());
        RandomSource chance(static_cast<int>(*GetParam()));
        for (int round = 0; round < 2 * DrillScale() && !marks.empty(); ++round) {
            const auto mark = marks.begin() + chance.Range(0, static_cast<int>(marks.size()));
            spoiled_ = *mark;
            marks.erase(mark);
            SCOPED_TRACE(*spoiled_);
            EXPECT_NO_THROW(play_afresh());
        }
    }

    // Does the deed and plays on for a while under the fault, and then for a while without it.
    void UnderFault(const std::function<void()>& deed) {
        FaultyProxy proxy;
        const auto reply_wait = game->reply_wait;
        if (spoiled_) GetParam() ? proxy.Spoil(*spoiled_, *GetParam()) : proxy.Refuse();
        if (spoiled_ && GetParam() == Fault::Hang) game->reply_wait = std::chrono::milliseconds(2);
        deed();
        game->Wait(4);
        proxy.Heal();
        game->reply_wait = reply_wait;
        game->Wait(4);
        for (const std::string& target : proxy.Answered()) {
            // The game stands still while it asks the time, so that request can only run into its timeout.
            if (GetParam() != Fault::Hang || !target.ends_with("getTime.php")) marks_.insert(MarkOf(target));
        }
    }

    // Whether an upload of that key was kept from the server.
    bool WasLost(const std::string& key) const {
        return spoiled_ && GetParam() != Fault::Hang &&
               (spoiled_->empty() || *spoiled_ == "key=" + key + "&value");
    }

    // Logs in with nothing but what the server holds.
    void Reinstall() {
        Quit();
        std::filesystem::remove_all(options.game.device.data_dir / "GameData");
        Start();
    }

    static int GyroCount() {
        return std::ssize(UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList);
    }

    SavedPlayer player;

private:
    std::optional<std::string> spoiled_;
    std::set<std::string> marks_;
};

TEST_P(BadServer, ALoginNeverCostsTheServersCopy) {
    Drill([&] {
        Reinstall();
        game->PointOf("StartBtn");
        UnderFault([&] { game->Tap("StartBtn"); });
        if (game->Sees("StartBtn") && !game->Sees("AsynLoadingView")) game->Tap("StartBtn");
        HubPlayer::AwaitScene(*game, MainScene);
        game->PointOf("MainView/RankBtn");
        EXPECT_EQ(LocalProfile().CurGold(), kGold);
        EXPECT_EQ(LocalProfile().TreasureBoxAmount(), 1);
        EXPECT_EQ(GyroCount(), 1);
        Quit();

        auto server = ServerOf(options.game.device.data_dir);
        EXPECT_EQ(platform::FromJson<UserInfo>(server.Get(SavedPlayer::kUid, "UserInfo"))->CurGold(), kGold);
        EXPECT_EQ(server.Get(SavedPlayer::kUid, "UserGyroInfo_1"), platform::ToJson(*player.gyros.Find(1)));
    });
}

TEST_P(BadServer, AGyroIsKept) {
    Drill([&] {
        Start(GenerateScene);
        Carver::PickDefaults(*game);
        game->Tap("ConfirmButton");
        for (int part = 0; part < 3; ++part) {
            Carver::AwaitBlock(*game);
            game->Wait(0.5f);
            game->Tap("ConfirmBtn");
        }
        game->Until("CompleteGyroView");
        game->PointOf("ConfirmButton");
        UnderFault([&] { game->Tap("ConfirmButton"); });
        HubPlayer::AwaitScene(*game, MainScene);
        game->PointOf("BottomBarView/BattleTog");
        EXPECT_EQ(GyroCount(), 2);

        Start();
        HubPlayer::ReachHub(*game);
        EXPECT_GE(GyroCount(), WasLost("UserGyroInfo") ? 1 : 2);
        EXPECT_EQ(LocalProfile().CurGold(), kGold);
    });
}

TEST_P(BadServer, ABattleIsSettled) {
    Drill([&] {
        Start(BattleScene);
        game->Tap("ShowBattleGyroView/ReturnBtn");
        BattlePlayer::FindOpponent(*game);
        BattlePlayer::Launch(*game);
        game->Until("VFTipView", 300);
        UnderFault([&] { BattlePlayer::FightToSettlement(*game); });
        const int gold = LocalProfile().CurGold();
        EXPECT_GT(gold, kGold);
        game->Tap("AccountingView/ReturnBtn");
        game->PointOf("HighLadderBtn");

        Reinstall();
        HubPlayer::ReachHub(*game);
        EXPECT_EQ(LocalProfile().CurGold(), WasLost("UserInfo") ? kGold : gold);
        EXPECT_EQ(GyroCount(), 1);
    });
}

constexpr std::array kFaultNames = {"Refusing", "Failing", "Rejecting", "Garbled", "Hanging"};
INSTANTIATE_TEST_SUITE_P(, BadServer,
                         testing::Values(std::nullopt, Fault::Fail, Fault::Reject, Fault::Garbage,
                                         Fault::Hang),
                         [](const auto& each) { return kFaultNames[each.index]; });

}  // namespace
}  // namespace spinwright

// Spoils the requests of a login, of keeping a gyro and of a settlement, one at a time.

#include <set>

#include "data/stores/user_data_root.h"
#include "drive/carver.h"
#include "drive/finder.h"
#include "framework/dialogs/toast_views.h"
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

// The toasts of a failed request inside a burst of record transfers, and of the blocking time request.
const std::string kConnectionToast = "<color=red>服务器连接异常！</color>",
                  kRejectionToast = "<color=red>数据校验失败!</color>",
                  kClockToast = "服务器响应失败:Error 1003", kLoggedInToast = "登陆成功，跳转场景中...",
                  kLoginFailedToast = "登录失败";

// What tells a request from the others, in every run: its script, or its key and its direction.
std::string MarkOf(const std::string& target) {
    const auto key = target.find("key=");
    if (key == std::string::npos) return target.substr(0, target.find('?'));
    return target.substr(key, target.find('=', target.find('&', key)) - key);
}

// Gathers the text of every toast shown while it lives, which must be within the game's life.
class ToastWatch {
public:
    explicit ToastWatch(Driver& game) : game_(game) {
        game.after_frame = [this] {
            for (SceneObject* toast : Finder::Matches("UToastView"))
                seen.insert(toast->Require<UToastView>().Content);
        };
    }
    ~ToastWatch() { game_.after_frame = nullptr; }
    ToastWatch(const ToastWatch&) = delete;
    ToastWatch& operator=(const ToastWatch&) = delete;

    std::set<std::string> seen;

private:
    Driver& game_;
};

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
        std::set<std::string> toasts;
        {
            ToastWatch watch(*game);
            deed();
            game->Wait(4);
            proxy.Heal();
            game->reply_wait = reply_wait;
            game->Wait(4);
            toasts = watch.seen;
        }
        ExpectTheToastsOfTheFault(toasts);
        for (const std::string& target : proxy.Answered()) {
            // The game stands still while it asks the time, so that request can only run into its timeout.
            if (GetParam() != Fault::Hang || !target.ends_with("getTime.php")) marks_.insert(MarkOf(target));
        }
    }

    // A download of the login's merge that fails tells the player how, and the login that it spoils says
    // so. No other failure shows anything but the toast of the time request, which falls back on the
    // device's clock. An upload cut short by a change of scene, as the login's last one, ends unheard.
    void ExpectTheToastsOfTheFault(const std::set<std::string>& toasts) const {
        std::set<std::string> allowed = {kLoggedInToast};
        std::optional<std::string> required;
        const bool is_download = spoiled_ && spoiled_->starts_with("key=") && spoiled_->ends_with("&sign");
        const bool is_transfer = is_download && is_login_;
        if (spoiled_) allowed.insert(kLoginFailedToast);
        if (spoiled_ && (!GetParam() || GetParam() == Fault::Fail)) {
            allowed.insert({kConnectionToast, kClockToast});
            if (is_transfer) required = kConnectionToast;
        } else if (spoiled_ && GetParam() == Fault::Reject) {
            allowed.insert(kRejectionToast);
            if (is_transfer) required = kRejectionToast;
        } else if (spoiled_ && GetParam() == Fault::Garbage) {
            // The login's merge stops at an answer that it cannot read, rather than upload over the
            // server's records.
            allowed.insert(kConnectionToast);
        } else if (spoiled_ && GetParam() == Fault::Hang) {
            // A hanging request holds up the time request behind it.
            allowed.insert(kClockToast);
        }
        for (const std::string& toast : toasts) EXPECT_TRUE(allowed.contains(toast)) << toast;
        if (required) {
            EXPECT_TRUE(toasts.contains(*required)) << *required;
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
    bool is_login_ = false;

private:
    std::optional<std::string> spoiled_;
    std::set<std::string> marks_;
};

TEST_P(BadServer, ALoginNeverCostsTheServersCopy) {
    is_login_ = true;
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
        Carver::MakeUncutGyro(*game);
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

// A server that is odd in one way only.
class OddServer : public GameTest {
protected:
    OddServer() {
        player.profile.SetCurGold(kGold);
        player.AddGyro();
        player.Install(options.game.device.data_dir);
    }

    SavedPlayer player;
};

TEST_F(OddServer, AHangingClockGivesWayToTheDevicesClock) {
    Start();
    FaultyProxy proxy;
    proxy.Spoil("getTime.php", Fault::Hang);
    ToastWatch toasts(*game);
    HubPlayer::ReachHub(*game);
    game->Tap("ShowSignInBtn");
    game->Tap("GetRewardBtn");
    game->Tap("AwardPanel");
    EXPECT_GT(LocalProfile().CurGold(), kGold);
    EXPECT_TRUE(toasts.seen.contains(kClockToast));
}

TEST_F(OddServer, ASettlementWithoutAScoreSaysSo) {
    Start(SceneNameDefine::BattleScene);
    game->Tap("ShowBattleGyroView/ReturnBtn");
    BattlePlayer::FindOpponent(*game);
    BattlePlayer::Launch(*game);
    FaultyProxy proxy;
    proxy.Spoil("battleResult.php", Fault::Empty);
    ToastWatch toasts(*game);
    BattlePlayer::FightToSettlement(*game);
    game->Wait(2);
    EXPECT_TRUE(toasts.seen.contains("网络异常,数据获取失败"));
    // The coins of the fight are the player's all the same.
    EXPECT_GT(LocalProfile().CurGold(), kGold);
}

constexpr std::array kFaultNames = {"Refusing", "Failing", "Rejecting", "Garbled", "Hanging"};
INSTANTIATE_TEST_SUITE_P(, BadServer,
                         testing::Values(std::nullopt, Fault::Fail, Fault::Reject, Fault::Garbage,
                                         Fault::Hang),
                         [](const auto& each) { return kFaultNames[each.index]; });

}  // namespace
}  // namespace spinwright

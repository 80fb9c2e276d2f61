// What the server could not take yet loses nothing once it is merged with the server's copy, and the login
// says that it waits on this device.

#include "data/client/outbox.h"
#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "framework/shell/game_data.h"
#include "platform/clock.h"
#include "support/battle_scene_test.h"
#include "support/faulty_proxy.h"
#include "support/hub_player.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using namespace SceneNameDefine;
using Fault = FaultyProxy::Fault;

class KeptLogin : public BattleSceneTest {};

// The player fights a battle whose line the server cannot take, and meanwhile 50 opponents' battles, all
// fought before it at the given times, fill the server's copy. Once the server is back, the player's own line
// is the newest of the 50 that the records screen shows.
class NewestLine : public KeptLogin {
protected:
    void PlayOverFiftyOlderLines(const std::function<std::string(int)>& time_of_opponents_line) {
        FaultyProxy proxy;
        const std::string own_records =
            fmt::format("type=set&uid={}&key=UserBattleRecordInfo&", SavedPlayer::kUid);
        proxy.Spoil(own_records, Fault::Fail);
        BattlePlayer::Play(*game);
        game->Until("the settlement's upload", [&] { return proxy.Count(own_records) > 0; });
        UserBattleRecordAllInfos theirs;
        for (int i = 0; i < 50; ++i) {
            auto line = std::make_shared<UserBattleRecordInfo>();
            line->Time = time_of_opponents_line(i);
            line->E_Name = fmt::format("对手{}", i + 1);
            line->Winner = 2;
            line->Score = 1000;
            line->AddScore = 12;
            theirs.InfosList.push_back(std::move(line));
        }
        Server().Set(SavedPlayer::kUid, ServerKey::UserBattleRecordInfo, platform::ToJson(theirs));
        proxy.Heal();
        game->Until(
            "the kept line to go", [] { return Outbox::Get().IsEmpty(); }, 70);

        game->Tap("AccountingView/ReturnBtn");
        game->Until("ReadyPlayView");
        HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");
        HubPlayer::Visit(*game, "BattleTog", BattleScene);
        game->Tap("RecordBtn");
        Look("BattleRecordView");
        const auto on_server = OnServer<UserBattleRecordAllInfos>(ServerKey::UserBattleRecordInfo);
        ASSERT_EQ(on_server->InfosList.size(), UserBattleRecordAllInfos::MaxCount);
        const std::string opponent = GameData::MatchPlayerInfo->BaseInfo->NickName;
        EXPECT_EQ(on_server->InfosList.back()->E_Name, opponent);
        std::vector<std::string> rows = game->Texts();
        std::erase_if(rows, [](const std::string& row) { return row.find("对手:【") == std::string::npos; });
        ASSERT_FALSE(rows.empty());
        EXPECT_THAT(rows.front(), testing::HasSubstr("对手:【" + opponent + "】"));
        EXPECT_EQ(platform::ToJson(*UserDataRoot::Instance().GetUserBattleData().GetInfos()),
                  platform::ToJson(*on_server));
        game->TakeFaults();
    }
};

// Just after New Year, the opponents' lines from the last minutes of the year before.
TEST_F(NewestLine, JustAfterNewYearOutlastsFiftyOlderOnesOfOpponents) {
    options.start_time = platform::Clock::ToUnix({2028, 1, 1, 0, 0, 5});
    Enter();
    PlayOverFiftyOlderLines([](int i) { return fmt::format("12/31 23:{:02}:00", i + 10); });
}

// The lines carry the server's times, and the device's clock is two days behind the server's: the
// player's line, stamped the server's today, is still the newest and not a line of a year ago, while the
// opponents' lines of a day and a half ago stay older.
TEST_F(NewestLine, OutlastsFiftyOlderOnesOfOpponentsWhenTheDevicesClockIsBehindTheServers) {
    const double server_now = platform::Clock::Now();
    const ServerProcess server(options.game.device.data_dir);
    options.start_time = server_now - 2 * 24 * 60 * 60;
    Enter();
    PlayOverFiftyOlderLines([&](int i) {
        return platform::Clock::ToLocal(server_now - 36 * 3600 + 60 * i).Format(TimeTool::kRecordFormat);
    });
}

// The server lacks one of a known player's keys, so the login uploads the player's copy, and that upload
// fails with a 5xx or gets no answer at all. The player gets in all the same and is told that progress waits
// on this device, and the key reaches the server once it answers again.
TEST_F(KeptLogin, ALoginsOwnUploadThatFailsLetsThePlayerInAndSaysSo) {
    player.claims.S2_Skin_1 = true;
    for (const Fault fault : {Fault::Fail, Fault::Hang}) {
        SCOPED_TRACE(fault == Fault::Fail ? "a 5xx" : "no answer");
        player.Install(options.game.device.data_dir);
        Server().Set(SavedPlayer::kUid, "UserDefineInfo", "");
        Start();
        {
            FaultyProxy proxy;
            proxy.Spoil("key=UserDefineInfo&value", fault);
            game->reply_wait = std::chrono::milliseconds(2);
            game->Until("StartView");
            game->Tap("StartBtn");
            game->Until(ServerDataManager::kKeptOnDevice, 600);
            game->Wait(0.2f);
            Picture("StartView_login_kept_on_device");
            EXPECT_EQ(FindToastFault(), "") << "beside the login's own toast";
            HubPlayer::AwaitScene(*game, MainScene);
            EXPECT_EQ(game->Logged(ServerDataManager::kKeptOnDevice), 1);
            EXPECT_EQ(Server().Get(SavedPlayer::kUid, "UserDefineInfo"), "");

            game->reply_wait = std::chrono::seconds(20);
            proxy.Heal();
            game->Until(
                "the kept upload to go", [] { return Outbox::Get().IsEmpty(); }, 90);
        }
        EXPECT_TRUE(OnServer<UserDefineInfo>("UserDefineInfo")->S2_Skin_1);
        game->TakeFaults();
        Quit();
    }
}

// The server takes no upload at all, and the merge of a known player has nothing to send, so the only upload
// that the login leaves is the profile with its dates, which goes just before the hub. It is told once,
// and not again at the courier's later tries of it.
TEST_F(KeptLogin, TheProfileThatTheLoginSendsLastIsToldWhenItStays) {
    player.Install(options.game.device.data_dir);
    Start();
    FaultyProxy proxy;
    proxy.Spoil("type=set", Fault::Fail);
    const std::string profile = fmt::format("type=set&uid={}&key=UserInfo&", SavedPlayer::kUid);
    game->Until("StartView");
    game->Tap("StartBtn");
    game->Until(ServerDataManager::kKeptOnDevice, 600);
    EXPECT_EQ(FindToastFault(), "");
    EXPECT_EQ(proxy.Count(profile), 1);
    game->Wait(0.2f);
    Picture("Loading_login_profile_kept");
    EXPECT_EQ(FindToastFault(), "");
    HubPlayer::AwaitScene(*game, MainScene);
    game->Until(
        "the courier's second try", [&] { return proxy.Count(profile) >= 3; }, 30);
    EXPECT_EQ(game->Logged(ServerDataManager::kKeptOnDevice), 1);
    EXPECT_EQ(game->Logged(ServerDataManager::kConnectionError), 0);
    proxy.Heal();
    game->Until(
        "the kept profile to go", [] { return Outbox::Get().IsEmpty(); }, 90);
    game->TakeFaults();
}

// A login fails with nothing kept, and the next one gets in with the upload of its merge kept: that login is
// told of it once, not once for itself and once more for the login that failed.
TEST_F(KeptLogin, ALoginAfterOneThatFailedIsToldOnce) {
    player.Install(options.game.device.data_dir);
    Server().Set(SavedPlayer::kUid, "UserDefineInfo", "");
    Start();
    FaultyProxy proxy;
    proxy.Spoil("key=UserGyroInfo&", Fault::Fail);
    game->Until("StartView");
    game->Tap("StartBtn");
    game->Until("登录失败");
    game->Wait(3);
    proxy.Heal();
    proxy.Spoil("type=set", Fault::Fail);
    game->Tap("StartBtn");
    HubPlayer::AwaitScene(*game, MainScene);
    game->Wait(10);
    EXPECT_EQ(game->Logged(ServerDataManager::kKeptOnDevice), 1);
    proxy.Heal();
    game->Until(
        "the kept uploads to go", [] { return Outbox::Get().IsEmpty(); }, 90);
    game->TakeFaults();
}

}  // namespace
}  // namespace spinwright

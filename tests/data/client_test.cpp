/*
 * Runs the client's requests against a TestServer whose replies the test writes, or against the
 * local server, whose records the tests read and set directly, often with a FaultyProxy that
 * spoils chosen requests on the way. Run drives one request to its end, StartTask runs it inside
 * the loading window, and StartCoroutine lets several overlap. Uploads that got no answer stay in
 * the Outbox and go again after a later upload, on a timer or at the next start, so where a test
 * places its fault, its uploads and Heal decides which try gets through.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "art/kit/builder.h"
#include "data/client/outbox.h"
#include "data/client/protocol.h"
#include "data/client/time_tool.h"
#include "data/client/version_control.h"
#include "data/data_test.h"
#include "data/sync/user_temp_data.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/game_data.h"
#include "framework/views/screen.h"
#include "framework/views/view_base.h"
#include "platform/files.h"

namespace spinwright {
namespace {

namespace fs = std::filesystem;
using ClientTest = DataTest;
using Client = ServerDataManager;
using platform::Json;

TEST_F(ClientTest, RequestsGoOutSignedAndEncoded) {
    Start();
    const platform::TestServer server(
        [](const auto&) { return platform::TestServer::Reply{R"({"ret":3})"}; });
    platform::Settings().server_port = server.Port();
    platform::Settings().sign_prefix = "a";
    platform::Settings().sign_suffix = "z";
    bool is_accepted = false;
    Run(Client::SaveDataToServer("u&1", "K", R"({"a":1})", [&](const Json&) { is_accepted = true; }));
    Run(Client::GetSelfRankInfo("u", "", {}));
    EXPECT_TRUE(is_accepted);
    // The sign is the MD5 of prefix, values and suffix run together. It uses the raw values, so
    // u&1 is signed as it is although it travels as u%261, and it leaves out the uploaded JSON.
    // The address has its escapes in lower case, and gettime is sent even when it is empty.
    EXPECT_THAT(
        server.Handled(),
        testing::ElementsAre("/qz/userInfo.php?type=set&uid=u%261&key=K&value=%7b%22a%22%3a1%7d&sign=" +
                                 platform::Md5Hex("au&1setKz"),
                             "/qz/getSelfRank.php?uid=u&sign=" + platform::Md5Hex("auz") + "&gettime="));
}

TEST_F(ClientTest, AFailureIsShownOnlyInsideAWindow) {
    Start();
    FaultyProxy proxy;
    proxy.Spoil("getSelfRank.php", Fault::Fail);
    proxy.Spoil("getBattleInfo.php", Fault::Reject);
    bool is_called = false;
    const auto called = [&](const Json&) { is_called = true; };
    Run(Client::GetSelfRankInfo("u", "", called));
    game->Frames(2);
    EXPECT_FALSE(game->Sees("UToastView"));

    // Opens a window, runs the request in it, and expects the failure to show its toast and take
    // the loading view away. Waiting until the toast has gone keeps the next call from finding the
    // old one.
    const auto expect_shown = [&](Task request, const char* shown) {
        Client::Instance().ShowLoadingView();
        Client::Instance().StartSync();
        Run(std::move(request));
        game->Until(shown);
        EXPECT_FALSE(game->Sees("LoadingView"));
        game->UntilGone("UToastView");
    };
    expect_shown(Client::GetSelfRankInfo("u", "", called), "服务器连接异常！");
    expect_shown(Client::GetBattleInfo("u", called), "数据校验失败!");
    // Longer than the two seconds after which a window ends by itself, so a completion still on
    // its way would have arrived.
    game->Wait(3);
    EXPECT_EQ(completions, 0) << "a window that a failure ended sends no completion";
    EXPECT_FALSE(is_called);
}

// An upload of the player's own key that got no answer, a blank too, goes again after the next one that the
// server takes, unless a later upload of its key has taken its place. One that the server refused goes once,
// and a try that fails again tells the player nothing more.
TEST_F(ClientTest, OnlyAnUnansweredUploadGoesAgain) {
    Start();
    UserDataManager::Instance();
    const std::string uid = Client::UID();
    // An old value on the server tells a blank that arrived from one that was never sent.
    ServerOf(DataDir()).Set(uid, "GyroVice_1", R"({"old":1})");
    const auto toasts = [&](const std::string& text) { return game->Logged("print :<color=red>" + text); };
    {
        FaultyProxy proxy;
        // The ampersand ends the key, so the rule cannot match a longer key that begins the same
        // way.
        proxy.Spoil("key=UserGlueInfo&", Fault::Fail);
        proxy.Spoil("key=UserGyroSkinInfo&", Fault::Fail);
        proxy.Spoil("key=GyroVice_1&", Fault::Fail);
        proxy.Spoil("key=UserGyroDesignInfo&", Fault::TooLong);
        proxy.Spoil("key=UserTreasureBoxInfo&", Fault::Reject);
        for (const char* key :
             {"UserGlueInfo", "UserGyroSkinInfo", "UserGyroDesignInfo", "UserTreasureBoxInfo"})
            Run(Client::SaveDataToServer(uid, key, R"({"a":1})"));
        Run(Client::SaveDataToServer(uid, "GyroVice_1", ""));
        // The server takes each of these, which gives the kept uploads further tries while their
        // faults still stand.
        for (int upload = 0; upload < 10; ++upload)
            Run(Client::SaveDataToServer(uid, "UserDefineInfo", std::to_string(upload)));
        EXPECT_GE(proxy.Count("key=UserGlueInfo&"), 4);
        EXPECT_EQ(proxy.Count("key=UserGyroDesignInfo&"), 1);
        EXPECT_EQ(proxy.Count("key=UserTreasureBoxInfo&"), 1);
        // Three uploads fail and one is too long, which the player sees as the same connection
        // error: four toasts. The rejected one has a text of its own, and the later tries add
        // none.
        EXPECT_EQ(toasts(Client::kConnectionError), 4) << "one for each first try that failed";
        EXPECT_EQ(toasts(Client::kRejectedError), 1);

        proxy.Heal();
        // Replaces the kept value of the same key: the older one must not follow and undo it.
        // Being taken, it also brings the other kept uploads along.
        Run(Client::SaveDataToServer(uid, "UserGyroSkinInfo", R"({"b":1})"));
        game->Wait(1);
    }
    const auto on_server = [&](const std::string& key) { return ServerOf(DataDir()).Get(uid, key); };
    EXPECT_EQ(on_server("UserGlueInfo"), R"({"a":1})");
    EXPECT_EQ(on_server("UserGyroSkinInfo"), R"({"b":1})");
    EXPECT_EQ(on_server("GyroVice_1"), "");
    EXPECT_EQ(on_server("UserGyroDesignInfo"), "");
    EXPECT_EQ(on_server("UserDefineInfo"), "9");
    EXPECT_FALSE(Outbox::Get().IsSending(uid));
    EXPECT_THAT(Outbox::Get().Unsent(uid), testing::IsEmpty());
    game->TakeFaults();
}

// With no upload after it, one that got no answer goes again on a timer that waits longer each time, and
// tells the player nothing more.
TEST_F(ClientTest, AnUnsentUploadGoesAgainOnATimerThatSlowsDown) {
    Start();
    UserDataManager::Instance();
    FaultyProxy proxy;
    proxy.Spoil("key=UserGlueInfo&", Fault::Fail);
    Run(Client::SaveDataToServer(Client::UID(), "UserGlueInfo", "1"));
    // The waits double, 4, 8, 16 and 32 seconds, so with the first upload five tries fall within
    // 61 seconds.
    game->Wait(61);
    // After 4, 12, 28 and 60 seconds.
    EXPECT_EQ(proxy.Count("key=UserGlueInfo&"), 5);
    EXPECT_EQ(game->Logged("print :<color=red>" + std::string(Client::kConnectionError)), 1);
    proxy.Heal();
    // Another doubling would put the next try at 124 seconds, after this wait ends at 122, so the
    // test also needs the waits to stop growing.
    game->Wait(61);
    EXPECT_EQ(OnServer("UserGlueInfo"), "1");
    game->TakeFaults();
}

// Counts the times that a file in the folder is put in place by a rename, as every save does.
class Renames {
public:
    // The folder must exist before it can be watched. IN_NONBLOCK makes read fail once no event is
    // waiting, which is how Of finds its end; a blocking descriptor would hang there.
    explicit Renames(const fs::path& folder) : watch_(inotify_init1(IN_NONBLOCK)) {
        fs::create_directories(folder);
        // The drafts' creations come between, or the system would merge the renames into one event.
        inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~Renames() { close(watch_); }
    // The object owns the descriptor; with a copy, both destructors would close it.
    Renames(const Renames&) = delete;
    Renames& operator=(const Renames&) = delete;

    // Takes in all waiting events, for other names too, and returns the total since construction,
    // so calls for several names lose nothing. A name that was never renamed gives 0.
    int Of(const std::string& name) {
        // The buffer is read as inotify_event records and must be aligned like one.
        alignas(inotify_event) char events[4096];
        for (ssize_t length; (length = read(watch_, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && (event->mask & IN_MOVED_TO)) ++counts_[event->name];
                // Records differ in length: the name follows the fixed part and takes len bytes,
                // padding included. Without len the next record would be read from the middle of a
                // name.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts_[name];
    }

private:
    int watch_;
    std::map<std::string, int> counts_;
};

// The uploads that begin in one frame write the outbox file once between them, and an answer that the server
// gives writes it no more.
TEST_F(ClientTest, UploadsWriteTheOutboxFileOnceAFrame) {
    Start();
    UserDataManager::Instance();
    const std::string uid = Client::UID();
    Renames renames(DataDir() / "GameData");
    std::vector<TaskHandle> uploads;
    // Started without waiting, so that all four begin in the same frame. Run would take them one
    // after another.
    for (const char* key : {"UserInfo", "UserGlueInfo", "UserGyroSkinInfo", "UserDefineInfo"})
        uploads.push_back(WaitTimeManager::StartCoroutine(Client::SaveDataToServer(uid, key, R"({"a":1})")));
    game->Until("the uploads", [&] { return std::ranges::none_of(uploads, &TaskHandle::IsRunning); });
    // Time for a further write after the answers, which the count of renames would show.
    game->Wait(1);
    EXPECT_EQ(OnServer("UserDefineInfo"), R"({"a":1})");
    EXPECT_TRUE(Outbox::Get().IsEmpty());
    EXPECT_EQ(renames.Of("outbox.json"), 1);
}

// Opponents write to two of the player's keys too. A kept upload of either goes again only merged with the
// server's copy: each battle record once, and the larger best score.
TEST_F(ClientTest, AKeptUploadOfASharedKeyTakesNothingFromOtherPlayers) {
    Start();
    UserDataManager::Instance();
    const std::string uid = Client::UID();
    {
        FaultyProxy proxy;
        // With value in the text the rule spoils only uploads of this key, not reads of it.
        proxy.Spoil("key=UserBattleRecordInfo&value", Fault::Fail);
        proxy.Spoil("key=CurrentMaxScore_", Fault::Fail);
        Run(Client::SaveDataToServer(uid, "UserBattleRecordInfo",
                                     R"({"InfosList":[{"E_Name":"first"},{"E_Name":"mine"}]})"));
        Run(Client::SaveDataToServer(uid, "CurrentMaxScore_202601", "1400"));
        Run(Client::SaveDataToServer(uid, "CurrentMaxScore_202602", "1200"));
        // Opponents' settlements meanwhile.
        ServerOf(DataDir()).Set(uid, "UserBattleRecordInfo",
                                R"({"InfosList":[{"E_Name":"first"},{"E_Name":"theirs"}]})");
        ServerOf(DataDir()).Set(uid, "CurrentMaxScore_202601", "1300");
        ServerOf(DataDir()).Set(uid, "CurrentMaxScore_202602", "1300");
        proxy.Heal();
        // Long enough for the first try on the timer, which comes after 4 seconds.
        game->Wait(6);
    }
    EXPECT_THAT(RecordNames(OnServer("UserBattleRecordInfo")),
                testing::ElementsAre("first", "mine", "theirs"))
        << OnServer("UserBattleRecordInfo");
    // The player's 1400 beats the server's 1300 and goes up; in the other month 1200 loses, and
    // 1300 stays.
    EXPECT_EQ(OnServer("CurrentMaxScore_202601"), "1400");
    EXPECT_EQ(OnServer("CurrentMaxScore_202602"), "1300");
    EXPECT_THAT(Outbox::Get().Unsent(uid), testing::IsEmpty());
    game->TakeFaults();
}

// An upload that the client cannot send at all, past the longest address it takes, is dropped with one log
// line, and a login goes on.
TEST_F(ClientTest, AnUploadThatCannotBeSentIsDropped) {
    Start();
    UserDataManager::Instance();
    const std::string uid = Client::UID();
    Run(Client::SaveDataToServer(uid, "UserGlueInfo", std::string(9'000'000, 'x')));
    // Past the 4 seconds after which a kept upload would go again, so one log line means that
    // there was no second try.
    game->Wait(10);
    EXPECT_THAT(Outbox::Get().Unsent(uid), testing::IsEmpty());
    EXPECT_EQ(game->Logged("cannot be sent at all"), 1);
    EXPECT_TRUE(LogIn());
    game->TakeFaults();
}

// An upload that the network holds past the client's time-out and then delivers comes after the try that
// followed it and a newer upload of its key: the newest value goes once more after a while, over it.
TEST_F(ClientTest, TheNewestValueWinsOverALateCopy) {
    Start();
    UserDataManager::Instance();
    const std::string uid = Client::UID();
    FaultyProxy proxy;
    // The rule names the value, so the upload of new is not held. The proxy keeps the first copy
    // of old, and the try after it is what brings old to the server within the next 6 seconds.
    proxy.Spoil("key=GyroMain&value=old", Fault::Late);
    Run(Client::SaveDataToServer(uid, "GyroMain", "old"));
    game->Wait(6);
    EXPECT_EQ(OnServer("GyroMain"), "old");
    Run(Client::SaveDataToServer(uid, "GyroMain", "new"));
    EXPECT_EQ(OnServer("GyroMain"), "new");
    proxy.Release();
    // Sleeps in real time, for at most 10 seconds, and leaves the game's clock alone. Game time
    // would let the client send its newest value again before the test has seen the late copy
    // land.
    for (int tries = 0; tries < 200 && OnServer("GyroMain") != "old"; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(OnServer("GyroMain"), "old") << "the late copy has landed";
    game->Wait(75);
    EXPECT_EQ(OnServer("GyroMain"), "new");
    EXPECT_TRUE(Outbox::Get().IsEmpty());
    game->TakeFaults();
}

// What the server has not taken waits in a file for the next start. Only what the game would have kept is
// read back: the local player's own keys, and a gyro's only for a gyro that the player has.
TEST_F(ClientTest, TheOutboxOutlastsAQuitAndADamagedOneIsSetAside) {
    Start();
    UserDataManager::Instance();
    const std::string uid = Client::UID();
    {
        FaultyProxy proxy;
        proxy.Refuse();
        Run(Client::SaveDataToServer(uid, "UserGlueInfo", R"({"a":1})"));
        Run(Client::SaveDataToServer(uid, "GyroVice_1", ""));
        Run(Client::SaveDataToServer("someone", "UserInfo", R"({"c":1})"));
    }
    Quit();
    const auto path = DataDir() / "GameData" / "outbox.json";
    const std::optional<std::string> kept = platform::ReadFile(path);
    ASSERT_TRUE(kept);
    EXPECT_THAT(*kept, testing::Not(testing::HasSubstr("someone")));
    // As from a copied folder or an edited file.
    const std::vector<std::pair<std::string, std::string>> foreign = {
        {"another", "UserInfo"},
        {uid, "Junk"},
        {uid, "../../etc"},
        {uid, R"(UserInfo\u0000x)"},
        {uid, "UserGyroInfo_777"},
        {uid, "CurrentMaxScore_2x"},
        // Listed once, or listed as a key that stays on the device.
        {uid, "UserSignInInfo"},
        {uid, "UserShopInfo"}};
    std::string uploads;
    for (const auto& [owner, key] : foreign)
        uploads += fmt::format(R"({{"uid":"{}","key":"{}","value":"1"}},)", owner, key);
    // Puts the foreign entries in front of the real ones. Each ends with a comma, and the kept
    // text from its first entry on completes the list and closes the file.
    platform::SaveFile(path, R"({"outbox":1,"uploads":[)" + uploads + kept->substr(kept->find("{\"uid\"")));
    ServerOf(DataDir()).Set(uid, "GyroVice_1", "old");
    Start();
    UserDataManager::Instance();
    game->Wait(1);
    EXPECT_EQ(OnServer("UserGlueInfo"), R"({"a":1})");
    EXPECT_EQ(OnServer("GyroVice_1"), "");
    EXPECT_EQ(ServerOf(DataDir()).Get("someone", "UserInfo"), "");
    for (const auto& [owner, key] : foreign) EXPECT_EQ(ServerOf(DataDir()).Get(owner, key), "") << key;
    // The loop above asks for the key as it is spelled in the file; once read, its escape is a
    // real zero byte. The length, 8 letters, the zero and the x, keeps the string from ending at
    // that byte.
    EXPECT_EQ(ServerOf(DataDir()).Get(uid, std::string("UserInfo\0x", 10)), "");
    EXPECT_EQ(game->Logged("8 of the outbox's uploads"), 1);
    Quit();
    EXPECT_THAT(*platform::ReadFile(path), testing::Not(testing::HasSubstr("another")));
    EXPECT_THAT(*platform::ReadFile(path), testing::Not(testing::HasSubstr("Junk")));

    // One file is sound JSON with an entry of the wrong form, one is no JSON at all and one is
    // empty. Each must be kept whole under the new name.
    for (const std::string damaged : {"{\"outbox\":1,\"uploads\":[{\"uid\":1}]}", "not an outbox", ""}) {
        platform::SaveFile(path, damaged);
        Start();
        game->Frames(2);
        Quit();
        // The operator changes its left side, so it works on a temporary copy of path.
        EXPECT_EQ(platform::ReadFile(fs::path(path) += ".unreadable"), damaged);
        fs::remove(fs::path(path) += ".unreadable");
    }
}

TEST_F(ClientTest, AMoveOfAPlayerIsReportedByItsResult) {
    Start();
    std::string reply;
    const platform::TestServer server([&](const auto&) { return platform::TestServer::Reply{reply}; });
    platform::Settings().server_port = server.Port();
    // Results 0, 1 and 2 have their own texts; 7 is none of these and gets the general one.
    for (const auto& [result, shown] :
         {std::pair{0, "数据转移成功!"}, {1, "新的UID已存在!"}, {2, "验签失败"}, {7, "数据校验失败!"}}) {
        reply = fmt::format(R"({{"ret":{}}})", result);
        Run(Client::ChangeUID("old"));
        game->Until(shown);
        game->Tap("确定");
        game->UntilGone(shown);
    }
    EXPECT_THAT(server.Handled().at(0),
                testing::StartsWith("/qz/resetUserUid.php?new=" + Client::UID() + "&old=old&sign="));
}

// The connection drops after the server has moved the player and before its answer arrives. The move is
// not asked for again, which would find the new UID taken.
TEST_F(ClientTest, AMoveWhoseAnswerIsLostIsAskedForOnce) {
    Start();
    UserDataManager::Instance();
    auto server = ServerOf(DataDir());
    server.Set("old", Protocol::kMarkerKey, Protocol::Marker("old"));
    server.Set("old", "UserInfo", R"({"old":1})");
    FaultyProxy proxy;
    proxy.Spoil("resetUserUid.php", Fault::Drop);
    // A connection that the client keeps from an earlier request, as a game that has played has.
    Run(Client::GetDataFromServer("old", "UserInfo", {}));
    Run(Client::ChangeUID("old"));
    game->Wait(1);
    EXPECT_EQ(proxy.Count("resetUserUid.php"), 1);
    EXPECT_FALSE(game->Sees("新的UID已存在!"));
    // The move did happen: the record is under the new UID and gone from the old one.
    EXPECT_EQ(OnServer("UserInfo"), R"({"old":1})");
    EXPECT_EQ(server.Get("old", "UserInfo"), "");
}

TEST_F(ClientTest, TheWindowEndsTwoSecondsAfterTheLatestTransferBegan) {
    Start();
    FaultyProxy proxy;
    proxy.Spoil("type=set", Fault::Hang);
    // Without a wait for replies, game time runs on while the proxy holds the upload.
    game->reply_wait = {};
    std::string value;
    Client::Instance().StartTask(Client::SaveDataToServer("u", "K", "7"));
    game->Wait(1.5f);
    Client::Instance().StartTask(
        Client::GetDataFromServer("u", "K", [&](const Json& got) { value = got.Dump(); }));
    // The first transfer began at 0 seconds and the second at 1.5. At 3.4 the window is still
    // open, although two seconds from the first have long passed; at 3.7 it has ended, two seconds
    // from the second being 3.5.
    game->Wait(1.9f);
    EXPECT_EQ(completions, 0);
    game->Wait(0.3f);
    EXPECT_EQ(completions, 1);

    proxy.Heal();
    game->reply_wait = std::chrono::seconds(20);
    game->Until("the late reply", [&] { return !value.empty(); });
    EXPECT_EQ(value, "7") << "the read must not overtake the write";
}

TEST_F(ClientTest, AMatchedPlayerIsFetchedAndSettledWith) {
    SavedPlayer().Install(DataDir());
    Start();
    std::shared_ptr<UserTempInfo> enemy;
    Run(Client::MatchingEnemy([&](std::string uid) { enemy = std::make_shared<UserTempInfo>(uid); }));
    Run(enemy->RequireAllData());
    ASSERT_TRUE(enemy->VerifyAllData());
    EXPECT_THAT(enemy->BaseInfo->NickName, testing::StartsWith("陪练"));
    EXPECT_TRUE(enemy->are_battle_records_known);

    const auto own = Stores().GetUserTempData().GetUser();
    Run(own->RequireRankInfoData());
    EXPECT_EQ(own->RankInfo.WinRate(), "0.00%");
    int change = 0;
    Run(Client::SettleScores(enemy->UID, AllEnum::WinnerType::Player,
                             [&](auto score) { change = score.value(); }));
    Run(own->RequireAllData());
    // The standing was 1000 before the battle. It is fetched again here, so the sum checks the
    // score that the server stored against the change it answered with.
    EXPECT_EQ(own->BattleInfo.Score, 1000 + change);
    EXPECT_EQ(own->RankInfo.WinRate(), "100.00%");
    std::vector<std::string> ranking;
    Run(Client::GetRankList("1", 100, "", [&](auto uids) { ranking = uids; }));
    // Ranks count from 1 and the list from 0, so rank 1 is found at index 0.
    EXPECT_EQ(ranking.at(own->RankInfo.Rank - 1), SavedPlayer::kUid);
}

TEST_F(ClientTest, AFailedFetchIsNoEmptyKeyAndAnUnsoundGyroNeverArrives) {
    Start();
    FaultyProxy proxy;
    proxy.Spoil("key=UserBattleRecordInfo", Fault::Fail);
    proxy.Spoil("key=CurrentMaxScore", Fault::Garbage);
    const std::string sound = ServerOf(DataDir()).Get("practice01", "GyroMain");
    // Each pair spoils one spot of a sound gyro, mostly by putting characters in front of a value:
    // a Complete of 0.8 would become 90.8, and an ID turns negative. The last three reach into the
    // JSON that comJson holds as a string.
    const std::pair<std::string, std::string> kSpoilings[] = {
        {R"("Complete":)", R"("Complete":9)"},
        {R"("SkinBaseInfo":{"ID":)", R"("SkinBaseInfo":{"ID":77)"},
        {R"("DesignBaseInfo":{"ID":)", R"("DesignBaseInfo":{"ID":-)"},
        {R"("comJson":")", R"("comJson":"x)"},
        {R"(values\":[\")", R"(values\":[\"90)"},
        {R"(values\":[)", R"(values\":[\"NaN\",)"},
    };
    for (const auto& [from, to] : kSpoilings) {
        // Works on a fresh copy each round, so the spoilings do not add up. If a text to replace
        // were not in the record, find would give npos and replace would throw, so no pair can
        // pass without having changed something.
        ServerOf(DataDir()).Set("practice01", "GyroVice_1",
                                std::string(sound).replace(sound.find(from), from.size(), to));
        const auto player = std::make_shared<UserTempInfo>("practice01");
        Run(player->RequireAllData());
        EXPECT_TRUE(player->GyroMain_Has && player->GyroVice_2_Has);
        EXPECT_FALSE(player->GyroVice_1_Has) << to;
        // What failed to arrive is marked as unknown, so that it is not taken for an empty history
        // or a score of nothing.
        EXPECT_FALSE(player->are_battle_records_known || player->is_max_score_known);
    }
}

TEST_F(ClientTest, TheMonthOfABestScoreIsTheDevicesWhenItIsAskedFor) {
    options.start_time = platform::Clock::ToUnix({2027, 3, 31, 23, 59, 58});
    Start();
    FaultyProxy proxy;
    // The clock starts two seconds before April. Holding this request keeps the fetch waiting over
    // midnight, so the key of the score, asked for later, must name the new month.
    proxy.Spoil("key=UserInfo&", Fault::Hang);
    game->reply_wait = std::chrono::milliseconds(2);
    const auto player = std::make_shared<UserTempInfo>("practice01");
    const TaskHandle fetch = WaitTimeManager::StartCoroutine(player->RequireBattleData());
    game->Wait(3);
    proxy.Heal();
    game->reply_wait = std::chrono::seconds(20);
    game->Until("the fetch to end", [&] { return !fetch.IsRunning(); });
    EXPECT_EQ(proxy.Count("key=CurrentMaxScore_202704&"), 1);
    EXPECT_EQ(proxy.Count("key=CurrentMaxScore_202703&"), 0);
}

TEST_F(ClientTest, TimeComesFromTheServerElseFromTheDevice) {
    Start();
    std::string reply = std::to_string(platform::Clock::ToUnix({2020, 9, 13, 20, 26, 40}));
    const platform::TestServer server([reply](const auto&) { return platform::TestServer::Reply{reply}; });
    platform::Settings().server_port = server.Port();
    EXPECT_EQ(TimeTool::GetFormatTimeServer(), "2020/09/13 20:26:40");
    // What is left of the day: 24:00:00 less 20:26:40.
    EXPECT_EQ(TimeTool::GetCountDwonDayServer(), "03:33:20");
    EXPECT_TRUE(TimeTool::IsSameDay("2020/09/13 23:59:59"));
    EXPECT_FALSE(TimeTool::IsSameDay("2020/09/14 00:00:01"));
    EXPECT_EQ(TimeTool::GetLeadTimeSpanServer("2020/09/13 20:28:00").count(), 80);
    EXPECT_EQ(TimeTool::GetSpanFormat(86400), "1.00:00:00");
    // The fraction is cut off toward zero, and one minute and one second remain.
    EXPECT_EQ(TimeTool::GetSpanFormat(-61.9), "-00:01:01");

    // A reply that is not a number counts as no answer, and the device's time is used.
    EXPECT_EQ(TimeTool::GetTimeBySpan("<html>"), TimeTool::GetLocalTime());
    platform::Settings().server_port = 1;
    EXPECT_EQ(TimeTool::GetFormatTimeServer("yyyy/MM/dd"), "2027/03/10");
    EXPECT_EQ(Client::GetTime(), TimeTool::GetLocalTime().Format(TimeTool::kDateFormat));
    game->Until("服务器响应失败:Error 1003");
    // An unreachable server still gives the device's time, but with no network at all GetTime
    // gives none.
    platform::Device::Current().OverrideReachability(platform::Reachability::None);
    EXPECT_EQ(Client::GetTime(), std::nullopt);
    game->Until("网络异常");
}

TEST_F(ClientTest, AnActionWaitsForTheNetworkToReturn) {
    Start();
    platform::Device::Current().OverrideReachability(platform::Reachability::None);
    int runs = 0;
    Client::Instance().CheckNetwork([&] { ++runs; });
    // The first try runs out while the network is still away, and the action must not run.
    game->Tap("确定");
    game->Until("ReConnectNetworkView");
    game->UntilGone("ReConnectNetworkView");
    EXPECT_EQ(runs, 0);

    // The second try is already waiting when the network returns. The action then runs once, not
    // once for each tap.
    game->Tap("确定");
    game->Wait(4.5f);
    platform::Device::Current().OverrideReachability(platform::Reachability::CarrierData);
    game->UntilGone("ReConnectNetworkView", 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ClientTest, TheVersionIsCheckedOnceOverHttps) {
    const platform::TestCertificate certificate;
    const platform::TestServer server(
        [](const auto&) {
            return platform::TestServer::Reply{R"({"Version":"99.0_Must","Introduce":"新图纸"})"};
        },
        certificate);
    platform::SaveFile(folder / "ca.pem", certificate.certificate);
    Start();
    platform::Settings().resource_host = fmt::format("localhost:{}", server.Port());
    const auto check = [&] {
        SceneObject::Create("Checker").Add<VersionControl>();
        game->Frames(5);
    };
    // Fails at the certificate, so this request never reaches the handler and is missing from the
    // list checked below.
    check();
    EXPECT_FALSE(GameData::VesionMsg) << "the certificate is not trusted yet";

    platform::Settings().ca_file = folder / "ca.pem";
    // Set once for the two checks that follow, of which only one may ask the server.
    PrefsConfig::SetBool(AllPrefs::CheckVersion, true);
    check();
    check();
    EXPECT_THAT(server.Handled(), testing::ElementsAre("/Version/VorlVersion.txt"));
    ASSERT_TRUE(GameData::VesionMsg);
    EXPECT_EQ(GameData::VesionMsg->Introduce, "新图纸");
    // The view shows the version without the part after the underscore.
    EXPECT_TRUE(game->Sees("更新版本号: 99.0"));

    const std::string own = platform::AppVersion();
    // True only for a version newer than the app's own. A missing part counts as 0, so an added .0
    // is no newer while an added .1 is. Earlier parts decide first, which makes 0.99 older, and a
    // part that is no number throws.
    EXPECT_FALSE(VersionControl::CompareVersion(own));
    EXPECT_FALSE(VersionControl::CompareVersion(own + ".0"));
    EXPECT_TRUE(VersionControl::CompareVersion(own + ".1"));
    EXPECT_FALSE(VersionControl::CompareVersion("0.99"));
    EXPECT_THROW(VersionControl::CompareVersion("9.x"), platform::FormatError);
}

}  // namespace
}  // namespace spinwright

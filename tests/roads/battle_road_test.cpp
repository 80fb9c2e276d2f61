/*
 * Plays battles from the hub to the settlement and holds the game's files against the server's
 * books around each one. ReadBack is the snapshot that PlayAndCheck takes before and after a
 * battle, and CheckLadder turns the result into the score that the next ladder battle starts from.
 * The second test puts two players on one server process, plays as the first and then restarts as
 * the second, to see the same battle from the other side.
 */
#include "rewards/boxes/box_shelf.h"
#include "support/battle_scene_test.h"
#include "support/hub_player.h"
#include "support/server_process.h"

namespace spinwright {
namespace {

using AllEnum::BattleType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

class BattleRoadTest : public BattleSceneTest {
protected:
    void LogInAndVisitArena() {
        Start();
        HubPlayer::ReachHub(*game);
        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
    }

    // Plays one battle with a picture of each screen on the way, and checks what it paid and wore.
    bool PlayAndCheck(BattleType type, const std::string& label) {
        const bool is_ladder = type == BattleType::SingleBattle;
        // Taken before an opponent is sought, so that all the battle pays and wears shows as a
        // difference from it.
        const auto before = ReadBack();
        BattlePlayer::FindOpponent(*game, type);
        game->UntilGone("UToastView");
        Picture("MatchingResultsView");
        game->Tap("MatchingResultsView/ConfirmBtn");
        game->Until("PreviewPlayerAndEnemyView");
        game->Wait(1);
        Picture("PreviewPlayerAndEnemyView_" + label);
        BattlePlayer::Launch(*game);
        game->Wait(1.5f);
        Picture("BattleView");
        game->Until("VFTipView", 300);
        game->Wait(2.5f);
        Picture("VFTipView_" + label);
        const bool has_won = BattlePlayer::FightToSettlement(*game);
        game->Wait(1.5f);
        Picture("AccountingView_" + label);

        const auto after = ReadBack();
        const int paid = after.gold - before.gold, base = is_ladder ? 50 : 300;
        // The pay is a base and 50 to 149 on top: 100 to 199 for a ladder battle, 350 to 449 for a
        // brawl.
        EXPECT_THAT(paid, AllOf(Ge(base + 50), Le(base + 149)));
        EXPECT_TRUE(game->Sees(fmt::format(" +{}", paid)));
        EXPECT_EQ(after.boxes - before.boxes, has_won ? 1 : 0);
        for (int id = 1; id <= 4; ++id) {
            // Indexing by id - 1 needs the store to list the gyros as 1, 2, 3, 4.
            const int wear = before.durability[id - 1] - after.durability[id - 1];
            // Gyro 4 fights in both kinds, 2 and 3 join it in a brawl, and 1 stays out. One that
            // fought loses 3 to 7, so a brawl may take gyro 2 from 100 to 95, while gyro 1 has to
            // stay exactly where it was.
            const bool has_fought = id == 4 || (!is_ladder && id != 1);
            EXPECT_THAT(wear, AllOf(Ge(has_fought ? 3 : 0), Le(has_fought ? 7 : 0))) << id;
        }
        game->Tap("AccountingView/ReturnBtn");
        game->Until("ReadyPlayView");
        return has_won;
    }

    struct Belongings {
        int gold = 0, boxes = 0, battles = 0, brawls_won = 0, brawls_lost = 0;
        std::vector<int> durability;

        // Takes in every field, the durabilities too, so one comparison covers the whole snapshot.
        bool operator==(const Belongings&) const = default;
    };

    // What the files hold, which has to be what the server holds.
    Belongings ReadBack() const {
        const auto read = [](const UserInfo& profile, const UserTreasureBoxInfos& boxes,
                             const UserBattleRecordAllInfos& battles) {
            // The values go in by position, in the order the fields are declared. The durabilities
            // stay empty here and are filled in below for both sides.
            return Belongings{
                profile.CurGold(),    int(boxes.InfosList.size()), int(battles.InfosList.size()),
                profile.MeleeVictory, profile.MeleeDefeat,         {}};
        };
        UserDataRoot& stores = UserDataRoot::Instance();
        Belongings on_disk =
            read(*stores.GetUserData().ReadInfos(), *stores.GetUserTreasureBoxData().ReadInfos(),
                 *stores.GetUserBattleData().ReadInfos());
        Belongings on_server =
            read(*OnServer<UserInfo>("UserInfo"), *OnServer<UserTreasureBoxInfos>("UserTreasureBoxInfo"),
                 *History(SavedPlayer::kUid));
        const auto gyros = stores.GetUserGyroData().ReadInfos();
        // The server keeps each gyro under a key of its own. Asking for the ids in the order of
        // the file gives both lists the same order and length.
        for (const auto& gyro : gyros->InfosList) {
            on_disk.durability.push_back(gyro->Durability());
            on_server.durability.push_back(
                OnServer<UserGyroInfo>(fmt::format("UserGyroInfo_{}", gyro->ID))->Durability());
        }
        // A difference is reported without ending the test, and the caller goes on with the copy
        // from the files.
        EXPECT_EQ(on_disk, on_server);
        return on_disk;
    }

    std::shared_ptr<UserBattleRecordAllInfos> History(const std::string& uid) const {
        return OnServer<UserBattleRecordAllInfos>(ServerKey::UserBattleRecordInfo, uid);
    }

    // Checks the ladder battle just played against the server's books, and gives the player's new score.
    int CheckLadder(bool has_won, int score_before) {
        // This and the last entry of each history describe the latest ladder battle, so the check
        // has to come before another one is played.
        const UserTempInfo& enemy = *GameData::MatchPlayerInfo;
        const auto mine = History(SavedPlayer::kUid)->InfosList.back(),
                   theirs = History(enemy.UID)->InfosList.back();
        // AddScore is a size without a sign; who won decides the direction. With 1000 before and
        // an AddScore of 12, a win leads to 1012 and a loss to 988.
        const int gain = has_won ? mine->AddScore : -mine->AddScore;
        EXPECT_GT(mine->AddScore, 0);
        EXPECT_EQ(std::tie(mine->E_Name, mine->Winner, mine->Score),
                  std::tuple(enemy.BaseInfo->NickName, has_won ? 1 : 2, score_before));
        // Each record is written from its owner's side, where 1 means the owner won and 2 the
        // other. The same battle therefore reads 1 here and 2 there.
        EXPECT_EQ(std::tie(theirs->E_Name, theirs->Winner, theirs->AddScore),
                  std::tuple(player.profile.NickName, has_won ? 2 : 1, mine->AddScore));
        EXPECT_EQ(Server().StandingOf(SavedPlayer::kUid).score, score_before + gain);
        // A record holds the score from before the battle, and what one side gains the other
        // loses.
        EXPECT_EQ(Server().StandingOf(enemy.UID).score, theirs->Score - gain);
        best_ = std::max(best_, score_before + gain);
        EXPECT_EQ(Server().Get(SavedPlayer::kUid, ServerKey::CurrentMaxScore()), std::to_string(best_));
        game->Until(std::to_string(score_before + gain));
        return score_before + gain;
    }

private:
    // The best score that CheckLadder has seen a battle lead to. It starts from 0 and not from the
    // player's first score, so after a lost first battle the lowered score is the expected
    // maximum.
    int best_ = 0;
};

TEST_F(BattleRoadTest, ALadderBattleABrawlAndASecondLadderBattleInOneVisit) {
    player.Install(options.game.device.data_dir);
    LogInAndVisitArena();
    BattlePlayer::PutOnStand(*game, "main", 4);
    // The battle is played while the argument is worked out, so it is over when CheckLadder
    // begins.
    int score = CheckLadder(PlayAndCheck(BattleType::SingleBattle, "ladder"), player.standing.score);

    const bool has_won_brawl = PlayAndCheck(BattleType::MultiplayerBattle, "brawl");
    EXPECT_EQ(ReadBack().brawls_won, has_won_brawl ? 1 : 0);
    EXPECT_EQ(ReadBack().brawls_lost, has_won_brawl ? 0 : 1);
    // A brawl leaves the ladder score alone, which is why the next ladder check can start from the
    // same number.
    EXPECT_EQ(Server().StandingOf(SavedPlayer::kUid).score, score);

    CheckLadder(PlayAndCheck(BattleType::SingleBattle, "ladder"), score);
    const Belongings earned = ReadBack();
    // The brawl adds no entry: three battles, two records.
    EXPECT_EQ(earned.battles, 2);

    HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");
    Picture("MainView_after_battles");
    ASSERT_GT(earned.boxes, 0);
    for (int slot = 1; slot <= BoxManager::kSlots; ++slot) {
        // Boxes fill the slots from the first on. With two boxes, slots 1 and 2 hold one BoxInfo
        // each and the later ones none.
        EXPECT_EQ(game->Find(fmt::format("BoxPos_{}", slot)).GetAllInTree<BoxInfo>().size(),
                  slot <= earned.boxes ? 1u : 0u);
    }
    EXPECT_TRUE(game->Sees(fmt::format("{}/50", earned.boxes)));
    EXPECT_TRUE(game->Sees(std::to_string(earned.gold)));
}

TEST_F(BattleRoadTest, TwoPlayersMeetOnOneServerAndBothSeeTheBattle) {
    SavedPlayer friend_player("34f6cd00112233445566778899aabbcc");
    friend_player.profile.NickName = "小满";
    friend_player.AddGyro();
    const auto shared = folder / "server", friends_folder = folder / "friend";
    // Both players are known to the one server, while each keeps local files in a folder of their
    // own.
    for (const SavedPlayer* each : {&player, &friend_player}) each->InstallOnServer(shared);
    friend_player.Install(friends_folder);
    // The practice players go home, so that the two can only meet each other.
    for (bool any_left = true; std::exchange(any_left, false);) {
        // Opened anew on each pass and closed at its end, so no pass leaves the books open when
        // the server process starts. The passes go on until one meets nobody but the friend. That
        // relies on an empty main gyro taking a player out of Opponents; otherwise the loop would
        // not end.
        server::PlayerDatabase books = ServerOf(shared);
        for (const std::string& uid : books.Opponents(SavedPlayer::kUid)) {
            if (uid == friend_player.standing.uid) continue;
            books.Set(uid, ServerKey::GyroMain, "");
            any_left = true;
        }
    }
    const ServerProcess server(shared);
    options.game.device.settings_file = server.SettingsFile();

    player.Install(options.game.device.data_dir);
    LogInAndVisitArena();
    const bool has_won = BattlePlayer::Play(*game);
    game->Tap("AccountingView/ReturnBtn");
    game->Tap("RecordBtn");
    game->Until(fmt::format("【{}】对手:【小满】", has_won ? "胜利" : "失败"));

    // Takes effect with the start inside LogInAndVisitArena, which then opens the game as the
    // friend.
    options.game.device.data_dir = friends_folder;
    LogInAndVisitArena();
    game->Tap("RecordBtn");
    game->Until(fmt::format("【{}】对手:【阿旋】", has_won ? "失败" : "胜利"));
    game->Until(std::to_string(ServerOf(shared).StandingOf(friend_player.standing.uid).score));
    // The server process ends with this function, so the game is closed while it still has a
    // server to talk to.
    Quit();
}

}  // namespace
}  // namespace spinwright

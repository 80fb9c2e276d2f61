#include "framework/shell/game_data.h"
#include "framework/views/screen.h"
#include "rewards/loot/treasure_box_manager.h"
#include "rewards/rewards_test.h"

namespace spinwright {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class BoxesTest : public RewardsTest {
protected:
    static constexpr int kBoxes = 45;

    // Opens that many rare boxes, and returns how many gave a design. The others must have given a skin.
    int OpenMany() {
        for (int i = 0; i < kBoxes; ++i) player.AddBox(2, 0);
        EnterHub();
        const int designs_before = LocalProfile().DesignAmount();
        UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, UIViewName::UI_BOX_AWARD_VIEW);
        for (int i = 0; i < kBoxes; ++i) {
            EventCenter::Broadcast(EventCode::OPEN_TREASUREBOX_UI, Boxes().front());
            game->Frames();
        }
        const int designs = LocalProfile().DesignAmount() - designs_before;
        int skins = 0;
        for (const auto& skin : Skins().InfosList) skins += std::max(skin->Count, 0);
        EXPECT_EQ(designs + skins, kBoxes);
        EXPECT_THAT(Boxes(), testing::IsEmpty());
        return designs;
    }
};

TEST_F(BoxesTest, AboutAThirdOfThePrizesAreNewDesigns) {
    EXPECT_THAT(OpenMany(), AllOf(Gt(7), Lt(23)));
}

TEST_F(BoxesTest, APlayerWithEveryDesignGetsSkins) {
    for (int id = 4; id <= GameData::UsualDesignCount; ++id) player.AddDesign(id);
    EXPECT_EQ(OpenMany(), 0);
}

TEST_F(BoxesTest, TheShelfIgnoresTapsWhileInputIsOffOrAPanelCoversIt) {
    player.AddBox(1, 0);
    player.AddBox(3, *options.start_time);
    EnterHub();
    const Vec2 unlocked = game->PointOf("BoxCommon");
    GameData::CanOperation = false;
    game->Tap(unlocked);
    GameData::CanOperation = true;
    game->Tap("BoxEpic");
    game->Until("史诗宝箱");
    game->Tap(unlocked);
    game->Wait(2);
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(BoxesTest, EveryBoxThatTheGameGrantsOutlivesAReload) {
    EnterHub();
    std::shared_ptr<UserTreasureBoxInfo> box;
    while (TreasureBoxManager::Instance().GetBox(AllEnum::TreasureBoxType::Common, box)) {
    }
    const std::size_t granted = Boxes().size();
    ASSERT_GT(granted, static_cast<std::size_t>(GameData::TreasureBoxMaxCount));
    UserDataManager::Instance().SaveAllDatas();
    game->Wait(1);

    // From the file, then from the server's copy at the login.
    Start();
    EXPECT_EQ(Boxes().size(), granted);
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Boxes().size(), granted);
    EXPECT_FALSE(TreasureBoxManager::Instance().GetBox(AllEnum::TreasureBoxType::Common, box));
}

// A box that names no row of the tables, or an empty one, came from a newer game or a damaged record. It
// stays out of the held list, wherever it was read, and the shelf shows the others.
class RowlessBoxesTest : public BoxesTest {
protected:
    static constexpr const char* kRowless = R"({"InfosList":[{"ID":99,"LockTime":5},{},)"
                                            R"({"ID":3,"UnLock":true,"TotalLockTime":1e30,"LockTime":-7}]})";

    // The player has been installed, and spoiled.
    void ExpectTheGoodBoxesOnTheShelf() {
        GameTest::Start();
        HubPlayer::ReachHub(*game);
        game->Wait(1.5f);
        Picture("HubWithRowlessBoxes");
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_EQ(Boxes()[0]->ID, 1);
        EXPECT_EQ(Boxes()[1]->ID, 3);
        EXPECT_TRUE(game->Sees("BoxShelf/BoxPos_1/BoxCommon"));
        EXPECT_TRUE(game->Sees("BoxShelf/BoxPos_2/BoxEpic"));
        EXPECT_TRUE(game->Find("BoxShelf/BoxPos_3").Children().empty());
        game->Tap("BoxCommon");
        game->Until("普通宝箱");
        game->Tap("closeBtn");
        game->Wait(1);
        // The merge saved what it kept, and the next start finds the same.
        GameTest::Start();
        HubPlayer::ReachHub(*game);
        EXPECT_EQ(Boxes().size(), 2u);
    }
};

TEST_F(RowlessBoxesTest, FromTheServer) {
    player.AddBox(1, *options.start_time);
    player.InstallOnServer(DataDir());
    auto server = ServerOf(DataDir());
    auto boxes = platform::FromJson<UserTreasureBoxInfos>(kRowless);
    boxes->InfosList.insert(boxes->InfosList.begin(), player.boxes.InfosList.front());
    server.Set(SavedPlayer::kUid, "UserTreasureBoxInfo", platform::ToJson(*boxes));
    ExpectTheGoodBoxesOnTheShelf();
}

TEST_F(RowlessBoxesTest, FromTheLocalFile) {
    player.AddBox(1, *options.start_time);
    player.boxes.InfosList.push_back(std::make_shared<UserTreasureBoxInfo>());
    player.AddBox(3, 0).ID = 77;
    player.AddBox(3, 0);
    player.Install(DataDir());
    ServerOf(DataDir()).Set(SavedPlayer::kUid, "UserTreasureBoxInfo", "");
    ExpectTheGoodBoxesOnTheShelf();
    Quit();
    const auto uploaded = ServerOf(DataDir()).Get(SavedPlayer::kUid, "UserTreasureBoxInfo");
    EXPECT_EQ(platform::FromJson<UserTreasureBoxInfos>(uploaded)->InfosList.size(), 2u);
}

}  // namespace
}  // namespace spinwright

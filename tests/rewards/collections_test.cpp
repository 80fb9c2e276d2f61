/*
 * Drives the collection screens and the catalogue as a player would, by tapping named objects and
 * comparing what is shown with the data tables and the player's stores. Each test first shapes the
 * saved player, then enters a scene, because the lists are built from what is owned. The tests
 * cover full, changing and empty lists, the ways between screens, and the view that presents
 * awards.
 */
#include "data/records/grid_info.h"
#include "data/tables/static_data_root.h"
#include "framework/shell/game_data.h"
#include "framework/widgets/auto_rotate.h"
#include "rewards/awards/award_display_view.h"
#include "rewards/rewards_test.h"

namespace spinwright {
namespace {

using AllEnum::RarityType;

class CollectionsTest : public RewardsTest {
protected:
    void OwnEverything() {
        for (int i = 0; i < GameData::GyroMaxCount; ++i) {
            // The remainders spread a limited set of designs and skins over all the gyros. Gyro 44
            // is made at i = 43 and gets skin 1 + 43 % 31 = 13, which the first test looks for.
            UserGyroInfo& gyro = player.AddGyro(0.9f, 1 + 3 * (i % 19), 1 + i % 31);
            // The other two parts get shifted skins, so that the three parts of a gyro differ.
            gyro.ComInfo_1.SkinBaseInfo = std::make_shared<UserGyroSkinInfo>(1 + (i + 19) % 31);
            gyro.ComInfo_2.SkinBaseInfo = std::make_shared<UserGyroSkinInfo>(1 + (i + 26) % 31);
        }
        // Twenty wide characters, to see how the layout copes with a long name.
        player.gyros.Find(2)->Name = "一二三四五六七八九十一二三四五六七八九十";
        // Starts at 2 because the player already has skin 1. Using the id as the count lets a
        // cell's count tell which skin it shows: skin 7 reads X7.
        for (int id = 2; id <= GameData::UsualSkinCount; ++id) player.AddSkin(id, id);
        for (int id = 4; id <= GameData::UsualDesignCount; ++id) player.AddDesign(id);
        for (int n = 1; n <= GameData::LimitSkinCount; ++n) player.AddSkin(GameData::LimitOrginID + n);
        for (int n = 1; n <= GameData::LimitDesignCount; ++n) player.AddDesign(GameData::LimitOrginID + n);
        for (const int id : {1, 2, 3}) player.AddGlue(id, 4 * id);
    }

    // Taps the filter's chip, and checks that exactly the table's rows of that rarity are left.
    template <class Table>
    void ExpectFiltered(const std::string& chip, RarityType rarity, Table& table) {
        game->Tap(chip);
        // The filter hides cells and does not remove them, so the hidden ones are checked as well:
        // a cell is active exactly when its row has the wanted rarity.
        for (const SceneObject* cell : game->Find("Mask/Content").Children()) {
            const int id = cell->Require<GridInfo>().GridID;
            EXPECT_EQ(cell->IsActive(), table.GetInfoById(id)->RarityType() == rarity) << id;
        }
    }

    static auto& SkinRows() { return StaticDataRoot::Instance().GetGyroSkinData(); }
    static auto& DesignRows() { return StaticDataRoot::Instance().GetGyroDesginData(); }
};

TEST_F(CollectionsTest, FullListsScrollFilterAndSelectWhatTheyShow) {
    OwnEverything();
    Enter(SceneNameDefine::CollectScene);
    EXPECT_EQ(ShownCells().size(), 50u);
    game->Tap("Content/2");
    Picture("GyroCollectView_long_name");
    game->Tap("Content/44");
    Look("GyroCollectView");
    EXPECT_TRUE(game->Sees("Gyro_Display_44"));
    EXPECT_FALSE(game->Sees("Gyro_Display_2"));
    EXPECT_EQ(TextOf("Right_Tog_Group/Tog_3/Text"), SkinRows().GetInfoById(13)->Name);

    game->Tap("SkinTog");
    EXPECT_FALSE(game->Sees("Gyro_Display_44"));
    EXPECT_EQ(ShownCells().size(), 35u);
    EXPECT_EQ(TextOf("Content/0/Count"), "Max");
    // Cells of this list are numbered from 0, so cell 6 holds skin 7 and cell 25 holds skin 26.
    EXPECT_EQ(TextOf("Content/6/Count"), "X7");
    game->Tap("Content/25");
    EXPECT_EQ(TextOf("NamePlate/Text"), SkinRows().GetInfoById(26)->Name);
    Look("SkinCollectView");
    ExpectFiltered("Tog_S", RarityType::Grade_S, SkinRows());
    game->Wait(0.5f);
    Picture("SkinCollectView_filtered");

    game->Tap("DesignTog");
    game->Tap("Content/58");
    // The 57 ordinary designs fill cells 0 to 56 and the limited ones follow, so cell 58 is the
    // second limited design, 3002.
    EXPECT_EQ(TextOf("NamePlate/Text"), DesignRows().GetInfoById(3002)->Name);
    Look("DesignCollectView");
    ExpectFiltered("Tog_B", RarityType::Grade_B, DesignRows());
    game->Tap("Tog_All");
    EXPECT_EQ(ShownCells().size(), 63u);

    game->Tap("PropTog");
    game->Tap("Content/2");
    EXPECT_EQ(TextOf("GlueIntroduce"), Glue().Find(3)->Introduce);
    Look("GlueCollectView");

    game->Tap("SkinTog");
    // The S filter was still on when this list was left. Coming back has to show all the skins
    // again.
    EXPECT_EQ(ShownCells().size(), 35u);
    // An exact count, so both a missing and a repeated selection of the grid with ID 1 would fail.
    EXPECT_EQ(game->Logged("选择了grid GridID [ 1 ]"), 3);
    // Changing tabs and selections must replace the preview model, not pile up new ones.
    EXPECT_EQ(game->Find("PreViewPos").GetAllInTree<AutoRotate>().size(), 1u);
}

TEST_F(CollectionsTest, ReusedCellsFollowTheStore) {
    player.AddGyro(0.8f, 1, 4);
    player.AddSkin(9);
    player.AddGlue(1);
    player.AddGlue(3);
    Enter(SceneNameDefine::CollectScene);
    // Visits the skins and props first so that their cells already exist when the repair and the
    // recycling change the stores underneath them.
    for (const char* name :
         {"SkinTog", "PropTog", "GyroTog", "Content/1", "FixButton", "UseGlueView/FixButton"})
        game->Tap(name);
    game->Until("请先选择胶水,再修复陀螺");
    // The player has glue 1 and glue 3 but no glue 2, so this choice is refused for lack of stock.
    for (const char* name : {"Glues/2", "UseGlueView/FixButton"}) game->Tap(name);
    game->Until("道具 鱼鳔胶 的数量为 0");
    for (const char* name : {"Glues/1", "UseGlueView/FixButton", "RecycleButton"}) game->Tap(name);
    // Read while the recycling still waits for its confirmation, when the gyro is still in the
    // store.
    EXPECT_EQ(Gyros().Find(1)->Durability(), 100);
    WatchVideo("RecycleView/ConfirmBtn");
    AcceptAwards();

    for (const char* name : {"SkinTog", "Content/1"}) game->Tap(name);
    // Cell 1 held skin 9 before. The recycled gyro's skin 4 now comes ahead of it, so a cell that
    // kept its old content would show the wrong name.
    EXPECT_EQ(TextOf("NamePlate/Text"), SkinRows().GetInfoById(4)->Name);
    EXPECT_EQ(TextOf("Content/1/Count"), "X3");
    game->Tap("PropTog");
    // The repair used up the only glue 1, which leaves glue 3 alone in the list.
    EXPECT_EQ(ShownCells().size(), 1u);
    EXPECT_EQ(TextOf("NamePlate/Text"), "金缮漆");
}

TEST_F(CollectionsTest, EmptyListsStayUsable) {
    // A new player owns some skins and designs from the start, so these have to be taken away.
    player.skins.InfosList.clear();
    player.designs.InfosList.clear();
    Enter(SceneNameDefine::CollectScene);
    Picture("GyroCollectView_empty");
    for (const char* button : {"FixButton", "RecycleButton", "RemoveButton"}) {
        game->Tap(button);
        game->Until("请先选择陀螺");
        // The three buttons give the same message. Without this wait, the toast of one button
        // could pass for that of the next.
        game->UntilGone("UToastView");
    }
    for (const std::string kind : {"Skin", "Design"}) {
        game->Tap(kind + "Tog");
        game->Tap("Tog_A");
        EXPECT_EQ(TextOf("DurabilitySlider/value"), "0");
        Picture(kind + "CollectView_empty");
    }
    game->Tap("PropTog");
    game->Until("暂无道具");
    game->Wait(0.4f);
    Picture("GlueCollectView_empty");
}

TEST_F(CollectionsTest, EveryListAndTheCatalogueLeadBackToTheHub) {
    player.AddGyro();
    EnterHub();
    // Goes in from the hub anew for each tab, so that the way back is tried from each of the four
    // lists.
    for (const char* tab : {"GyroTog", "SkinTog", "DesignTog", "PropTog"}) {
        HubPlayer::Visit(*game, "CollectTog", SceneNameDefine::CollectScene);
        game->Tap(tab);
        HubPlayer::Return(*game, "ReturnButton");
    }
    HubPlayer::Visit(*game, "illustratedTog", SceneNameDefine::illustratedScene);
    HubPlayer::Return(*game, "illustratedView/ReturnBtn");
}

TEST_F(CollectionsTest, TheStandaloneTabsSwapTheScreensBeneathThem) {
    Enter(SceneNameDefine::CollectScene);
    UIManager::Instance().Open(ResPath::COLLECT_UI_RES, UIViewName::UI_COLLECT_GOODSBAR_VIEW);
    // The path names the opened bar, because the scene has tabs of the same names.
    game->Tap("GoodsBarView/DesignTog");
    EXPECT_TRUE(game->Sees("DesignCollectView"));
    game->Tap("GoodsBarView/GyroTog");
    EXPECT_TRUE(game->Sees("GyroCollectView"));
    EXPECT_FALSE(game->Sees("DesignCollectView"));
}

TEST_F(CollectionsTest, TheCatalogueUnlocksOnlyOwnedDesigns) {
    player.designs.InfosList.clear();
    // The designs a new player starts with are gone, so only these five count as owned.
    for (const int id : {4, 5, 8, 10, 3003}) player.AddDesign(id);
    Enter(SceneNameDefine::illustratedScene);
    ASSERT_EQ(ShownCells().size(), 63u);
    for (const SceneObject* cell : ShownCells()) {
        // In the catalogue a cell is named after its design's ID, not its position, as
        // Content/3003 below shows.
        const bool owned = player.designs.Find(std::stoi(cell->Name())) != nullptr;
        EXPECT_EQ(cell->Require<ui::Toggle>().IsInteractable(), owned) << cell->Name();
        EXPECT_NE(cell->Child("LockIcon").IsActive(), owned) << cell->Name();
    }
    // The first design is on display before any tap, although the player does not own it.
    EXPECT_EQ(TextOf("NamePlate/Text"), DesignRows().GetInfoById(1)->Name);
    game->Tap("Content/5");
    Look("illustratedView");

    SceneObject& view = game->Find("illustratedView");
    // Closes and shows the same view again. The tap and the filter that follow prove that its
    // cells still work.
    UIManager::Instance().CloseView(&view);
    UIManager::Instance().ShowView(&view);
    game->Tap("Content/3003");
    EXPECT_EQ(TextOf("NamePlate/Text"), DesignRows().GetInfoById(3003)->Name);
    ExpectFiltered("ToggleGroup/A", RarityType::Grade_A, DesignRows());
    game->Wait(0.5f);
    Picture("illustratedView_filtered");
}

TEST_F(CollectionsTest, AwardsComeOneByOneAndLeaveNothingBehind) {
    Enter(SceneNameDefine::CollectScene);
    int closed = 0;
    AwardDisplayView::Open({}, [&] { ++closed; });
    auto& view = game->Find("AwardDisplayView").Require<AwardDisplayView>();
    view.Test();
    // Counts afresh at each call, as cards are added while the test waits.
    const auto cards = [&] { return view.Content->Object().Children().size(); };
    // Shifts the samples to between two arrivals: they fall at about 0.3, 0.95, 1.6 seconds and so
    // on, and each must see exactly one more card. The button stays off until the last card is in.
    game->Wait(0.3f);
    for (std::size_t shown = 1; shown <= 6; ++shown) {
        EXPECT_EQ(cards(), shown);
        EXPECT_FALSE(view.ConfirmBtn->IsInteractable());
        game->Wait(0.65f);
    }
    Look("AwardDisplayView");
    game->Tap(*view.Content->Object().Children().front());
    game->Until("用于交易物品的货币");
    game->Wait(0.4f);
    Picture("AwardDisplayView_dialog");
    game->PressKey(Key::Space);
    AcceptAwards();
    EXPECT_EQ(closed, 1);

    AwardDisplayView::Open({AwardDisplayView::NewGoldInfo(5888)});
    game->Until("Bt x5888");
    AcceptAwards();
    // The second opening passes no callback, so a count of 2 would mean that the first one had
    // been kept.
    EXPECT_EQ(closed, 1);
    // The view object is reused, so its old cards have to be gone once it closes.
    EXPECT_EQ(cards(), 0u);
}

}  // namespace
}  // namespace spinwright

/*
 * Tests the random side of the rewards: how a roll becomes a grade, which skins and designs can be
 * drawn, and when a box is refused. The bounds are checked with fixed rolls. The draws are
 * repeated often enough for the whole set of possible prizes to appear, so those tests compare
 * sets and totals, not single results.
 */
#include "data/stores/user_data_root.h"
#include "rewards/loot/prop_getter.h"
#include "rewards/loot/treasure_box_manager.h"
#include "support/game_test.h"

namespace spinwright {
namespace {

using enum AllEnum::RarityType;
using LootTest = GameTest;

// Equal weights, so that no grade is too rare to turn up in the draws below.
constexpr PropProbability kEven{1, 1, 1, 1};

TEST(LootBounds, ARollOnABoundTakesTheRarerGrade) {
    const PropProbability& boxes = ProbabilityDifine::GetTreasureBoxProb;
    // The stored weights are running totals: S ends at 0.04, A at 0.15, B at 0.45 and C at 1,
    // which gives shares of 4, 11, 30 and 55 percent.
    EXPECT_THAT(boxes.weight, testing::Pointwise(testing::FloatEq(), {0.04f, 0.15f, 0.45f, 1.0f}));
    // Each bound belongs to the grade below it, so 0.15 is still A. A roll of exactly 0 is the
    // exception and gives A, not S.
    const std::pair<float, AllEnum::RarityType> cases[] = {{0, Grade_A},
                                                           {1e-6f, Grade_S},
                                                           {boxes.weight[0], Grade_S},
                                                           {0.0401f, Grade_A},
                                                           {boxes.weight[1], Grade_A},
                                                           {boxes.weight[2], Grade_B},
                                                           {0.4501f, Grade_C},
                                                           {1, Grade_C}};
    for (const auto& [roll, rarity] : cases) EXPECT_EQ(boxes.RarityOf(roll), rarity) << roll;
    EXPECT_EQ(ProbabilityDifine::UpdateSignInSkinProb.RarityOf(0.0099f), Grade_S);
    // The highest roll still gives A, so this table never reaches B or C.
    EXPECT_EQ(ProbabilityDifine::UpdateSignInSkinProb.RarityOf(1), Grade_A);
}

TEST_F(LootTest, SkinsComeFromAllOrdinaryOnesButTheDefault) {
    Start(kEmptyScene);
    std::set<int> ids;
    // Held in a variable because value() on a temporary would leave the loop below reading a
    // destroyed list.
    const auto skins = PropGetter::Instance().GetGroupSkins(1000, kEven);
    for (const auto& skin : skins.value()) ids.insert(skin->ID);
    EXPECT_EQ(ids.size(), 30u);
    EXPECT_EQ(*ids.begin(), 2);
    EXPECT_EQ(*ids.rbegin(), 31);
    // Asking for nothing gives no list at all, rather than an empty one.
    EXPECT_EQ(PropGetter::Instance().GetGroupSkins(0, kEven), std::nullopt);
}

TEST_F(LootTest, DesignsAreDrawnUntilThePlayerOwnsThemAll) {
    Start(kEmptyScene);
    PropGetter& loot = PropGetter::Instance();
    auto& owned = UserDataRoot::Instance().GetUserGyroDesignData();
    const auto design = loot.GetDesign(kEven);
    // Takes the design out of the pool without giving it to the player, so the next thousand draws
    // must not contain it.
    loot.RemoveDesignToCacheList(*design);
    EXPECT_THAT(loot.GetGroupDesigns(1000, kEven).value(), testing::Not(testing::Contains(design)));

    for (int draw = 0; draw < 300; ++draw) {
        // Rebuilds the pool from what the player does not own yet. AddToList then succeeds each
        // time, and once nothing is left GetDesign returns null and the remaining rounds do
        // nothing.
        loot.ResetDesignHandOutPool();
        if (const auto row = loot.GetDesign(kEven)) {
            ASSERT_TRUE(owned.AddToList(std::make_shared<UserGyroDesignInfo>(*row)));
        }
    }
    EXPECT_EQ(owned.GetInfos()->InfosList.size(), 57u);
    EXPECT_EQ(loot.GetDesign(kEven), nullptr);
    EXPECT_EQ(loot.GetGroupDesigns(10, kEven), std::nullopt);
}

TEST_F(LootTest, TheHundredAndSecondBoxIsRefused) {
    Start(kEmptyScene);
    std::shared_ptr<UserTreasureBoxInfo> box;
    for (int i = 0; i < 101; ++i)
        ASSERT_TRUE(TreasureBoxManager::Instance().GetBox(AllEnum::TreasureBoxType::Rare, box));
    EXPECT_FALSE(TreasureBoxManager::Instance().GetBox(AllEnum::TreasureBoxType::Epic, box));
    // The refused call still fills in the box it was asked for, Epic with ID 3, but the stored
    // amount stays at 101.
    EXPECT_EQ(box->ID, 3);
    EXPECT_EQ(LocalProfile().TreasureBoxAmount(), 101);
    game->Until("宝箱位置已满");
}

}  // namespace
}  // namespace spinwright

/*
 * Works the selection screen as a player would, tapping toggles and cells by name, and reads the
 * labels and cells back. The player is equipped before OpenSelection(), which installs the save
 * and starts the scene. Cells are named after places among the owned items, so the order of the
 * Add calls decides which cell a name means.
 */
#include "data/stores/user_data_root.h"
#include "framework/core/seams.h"
#include "making/making_test.h"
#include "making/screens/select_skin_and_design_view.h"

namespace spinwright {
namespace {

using testing::ElementsAre;

class SelectionTest : public MakingTest {
protected:
    SelectSkinAndDesignView& View() {
        return *UIManager::Instance()
                    .FindView(ResPath::GENERATE_UI_RES, "SelectSkinAndDesignView")
                    ->Get<SelectSkinAndDesignView>();
    }
    std::string TextOf(const std::string& path) { return game->Find(path).Require<ui::Text>().GetText(); }

    // Skips inactive cells, so the result is what the list shows, in its order.
    std::vector<std::string> Listed() {
        std::vector<std::string> cells;
        for (const SceneObject* cell : View().cells.List().CellParent().Children()) {
            if (cell->IsActive()) cells.push_back(cell->Name());
        }
        return cells;
    }
};

TEST_F(SelectionTest, ASkinCanBePickedAsOftenAsItIsOwned) {
    player.AddSkin(4, 2);
    OpenSelection();
    Look("SelectSkinAndDesignView");
    PickSkin(1, 4);
    EXPECT_EQ(TextOf("Content/0/Count"), "Max");
    EXPECT_EQ(TextOf("Content/1/Count"), "x1");
    PickSkin(2, 4);
    PickSkin(3, 4);
    // Two copies of skin 4 cover parts 1 and 2. The third pick brings up the shortage message and
    // leaves the confirm button disabled.
    EXPECT_TRUE(game->Sees("材质数量不足"));
    EXPECT_EQ(TextOf("Right_Tog_Group/Tog_3/Text"), "颗粒木");
    EXPECT_FALSE(View().ConfirmButton->IsInteractable());

    game->Tap("Right_Tog_Group/Tog_1");
    EXPECT_EQ(TextOf("Right_Tog_Group/Tog_1/Text"), "颗粒木");
    // Parts 1 and 2 have both picked the skin, yet the reopened part 1 shows one copy left, not
    // none.
    EXPECT_EQ(TextOf("Content/1/Count"), "x1");
}

TEST_F(SelectionTest, ASkinOrDesignThatTheTablesLackIsLeftOut) {
    player.AddSkin(999);
    player.AddDesign(999);
    // Added after the unknown skin, so leaving that one out must not lose what follows it.
    player.AddSkin(4);
    OpenSelection();
    game->Tap("Right_Tog_Group/Tog_1");
    EXPECT_THAT(Listed(), testing::SizeIs(2));
    game->Tap("Left_Tog_Group/Tog_1");
    EXPECT_THAT(Listed(), testing::SizeIs(1));
    // The unknown skin is gone from the store as well, not just from the list.
    EXPECT_FALSE(UserDataRoot::Instance().GetUserGyroSkinData().GetInfos()->Find(999));
}

TEST_F(SelectionTest, AListHoldsOnePartsDesignsAndItsFilterEndsWithIt) {
    for (const int design : {5, 34, 35, 36}) player.AddDesign(design);
    for (int skin = 2; skin <= 31; ++skin) player.AddSkin(skin, 3);
    OpenSelection();
    game->Tap("Left_Tog_Group/Tog_2");
    // The owned designs are 1, 2, 3, 5, 34, 35 and 36, at places 0 to 6. Part 2 takes 2, 5 and 35,
    // hence the cells 1, 3 and 5.
    EXPECT_THAT(Listed(), ElementsAre("1", "3", "5"));
    game->Tap("Tog_A");
    EXPECT_THAT(Listed(), ElementsAre("5"));
    game->Tap("Content/5");
    game->Tap("Left_Tog_Group/Tog_1");
    EXPECT_THAT(Listed(), ElementsAre("0", "4"));
    game->Tap("Content/4");
    game->Tap("Left_Tog_Group/Tog_3");
    game->Tap("Content/6");
    Picture("SelectDesigns");
    // Parts 1, 2 and 3 get skins 27, 21 and 15.
    for (const int part : {1, 2, 3}) PickSkin(part, 33 - 6 * part);
    EXPECT_EQ(Listed().size(), 31u);
    // Compared as numbers, since as text 10 would sort before 2.
    EXPECT_TRUE(
        std::ranges::is_sorted(Listed(), {}, [](const std::string& name) { return std::stoi(name); }));
    Picture("SelectSkins");
}

TEST_F(SelectionTest, FiftyGyrosBarTheWayExceptInTheTutorial) {
    for (int count = 0; count < 50; ++count) player.AddGyro();
    OpenSelection();
    Carver::PickDefaults(*game);
    game->Tap("ConfirmButton");
    game->Until("陀螺数量已达上限!");
    EXPECT_FALSE(game->Sees("GenerateGyroView"));

    Start(SceneNameDefine::GenerateScene);
    std::vector<GuideStepName> steps;
    // The flag and the hook are set before the picks, so that the first step is recorded too. With
    // the flag on, the same 50 tops no longer keep the confirm button from opening the bench.
    GuideConst::IsGuide = true;
    Seams::Get().guide_step_done = [&](GuideStepName step) { steps.push_back(step); };
    Carver::PickDefaults(*game);
    StartCarving();
    game->Tap("againGraverBtn");
    game->Until("新手引导期间无法使用该功能!");
    using enum GuideStepName;
    EXPECT_THAT(steps,
                ElementsAre(SelectSkin_1, SelectDesign_1, Tip_Switch_SkinOrDesign, ClickBtnToGenerateGyro));
}

TEST_F(SelectionTest, TheRadarScalesToItsLargestValue) {
    OpenSelection();
    const RadarController& radar = *View().radarController;
    const auto& weights = radar.radarImage->edgeWeights.Weights;
    EXPECT_THAT(weights, testing::Each(0.1f));
    radar.UpdateRadar(GyroAttribute(50, 25, 0, 5, 100, 20));
    // The largest value, 100, becomes 1 and the others are divided by it, with a floor of 0.1 that
    // lifts 0 and 5. After the first value the order is reversed, so 25 comes last as 0.25.
    EXPECT_THAT(weights, ElementsAre(0.5f, 0.2f, 1, 0.1f, 0.1f, 0.25f));
    radar.RadarAngleChange(GyroAttribute(0, 12, 6, 6, 6, 6), 1, 10);
    // Here 1 and 10 are the bounds: 0 counts as 1 and 12 as 10. Dividing by 10 turns 6 into 0.6,
    // where dividing by 12 would give 0.5.
    EXPECT_THAT(weights, ElementsAre(0.1f, 0.6f, 0.6f, 0.6f, 0.6f, 1));
}

}  // namespace
}  // namespace spinwright

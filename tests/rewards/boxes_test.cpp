#include "framework/shell/game_data.h"
#include "framework/views/screen.h"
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

}  // namespace
}  // namespace spinwright

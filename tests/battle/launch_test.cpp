/*
 * Follows a launch from the pointer to the arena: the drag sets how points are shared among six
 * attributes, and the release starts the fight. The first test checks that sharing alone. The
 * others play the battle scene through Sparring with equal gyros on both sides, then read the
 * battle state for the buffs, the birth point and the flight in.
 */
#include "battle/arena/arena.h"
#include "battle/battle_control.h"
#include "battle/launch/launch_buff.h"
#include "battle/simulation/single_battle_state.h"
#include "drive/sparring.h"
#include "engine/ui/rect.h"
#include "making/gyro/gyro_controller.h"
#include "support/game_test.h"

namespace spinwright {
namespace {

TEST(LaunchBuff, FollowsThePointerAroundTheHexagon) {
    // Each expected buff shares out the same 36 points, such as 9 + 6 + 5 + 5 + 5 + 6. Up to 40
    // from the press the shares stay even, and far out one attribute takes all.
    const std::pair<Vec2, GyroAttribute> cases[] = {
        {{0, 40}, GyroAttribute(6)},        {{0, 41}, {9, 6, 5, 5, 5, 6}},    {{0, 120}, {15, 5, 4, 3, 4, 5}},
        {{0, 240}, {20, 6, 2, 0, 2, 6}},    {{0, -240}, {0, 2, 6, 20, 6, 2}}, {{300, 0}, {0, 36, 0, 0, 0, 0}},
        {{-300, -500}, {36, 0, 0, 0, 0, 0}}};
    for (const auto& [drag, buff] : cases)
        EXPECT_TRUE(LaunchBuff::Allot(drag).buff == buff) << drag.x << ", " << drag.y;
}

using LaunchTest = GameTest;

TEST_F(LaunchTest, OnlyADragOnTheFloorLaunchesAndItAllotsTheBuff) {
    Start(SceneNameDefine::BattleScene);
    const auto starter = [] { return Sparring::MakeGyro({1, 2, 3}, {1, 1, 1}, 0.85f); };
    Sparring::Prepare(*game, {starter()}, {starter()});
    Look("LancherTipView");
    const Vec2 on_floor = Sparring::ScreenPointOf({-2, -1}), far_off{540, 1850};
    game->Drag(far_off, on_floor, 0.3f);
    game->Drag(on_floor, far_off, 0.6f);
    EXPECT_EQ(game->Logged("print :发射位置必须在战斗盘范围！"), 1);
    // Neither drag may launch, as each has one end off the floor.
    EXPECT_EQ(BattleControl::Instance().CurrentState()->StateName(), "LancherGyroState");

    game->Wait(2);
    game->Press(on_floor);
    // The same drag as {0, 240} in the table above, hence the buff expected below.
    game->MoveTo(on_floor + Vec2(0, 240));
    Look("AppendAttributeView");
    EXPECT_LT(glm::distance(ui::Rect::Of(game->Find("TipRadar")).ScreenBox().Center(), on_floor), 1);
    game->Release();
    game->Wait(1.2f);

    // The cast throws if the release has not led to a single battle by now.
    const auto& fight = dynamic_cast<SingleBattleState&>(*BattleControl::Instance().CurrentState());
    const auto& mine = fight.PlayerGo->Require<GyroController>();
    EXPECT_TRUE(*mine.Buff == GyroAttribute(20, 6, 2, 0, 2, 6));
    EXPECT_TRUE(*fight.EnemyGo->Require<GyroController>().Buff == GyroAttribute(6));
    // The press was at -1 from the centre in z, but the pointer moved on before its release, and
    // the birth point is expected at 3.5.
    EXPECT_LT(glm::distance(mine.BornPosirion, kArenaCenter + Vec3(-2, 0, 3.5f)), 0.4f);
}

TEST_F(LaunchTest, ATapLaunchesWithEvenSharesAndTheGyrosComeFromTheRightAndTheFarSide) {
    Start(SceneNameDefine::BattleScene);
    const auto starter = [] { return Sparring::MakeGyro({1, 2, 3}, {1, 1, 1}, 0.85f); };
    Sparring::Prepare(*game, {starter()}, {starter()});
    game->Until("LancherTipView");
    game->Wait(0.2f);
    const auto& fight = dynamic_cast<SingleBattleState&>(Sparring::Launch(*game, {-2, -1}));

    const BattleTempInfo& battle = *GameData::BattleInfo;
    EXPECT_EQ(battle.Magnitude, 0);
    EXPECT_EQ(battle.Direction, Vec3(0));
    EXPECT_LT(glm::distance(Vec2(battle.LanchPos.x, battle.LanchPos.z), Vec2(-2, kArenaCenter.z - 1)), 0.1f);
    // A pointer that never left the press point shares the points evenly.
    EXPECT_TRUE(*battle.LancherBuff == GyroAttribute(6));

    // The camera takes a second to turn; then both fly in, for half a second.
    game->Until("BattleView", 1.2f);
    EXPECT_GT(fight.PlayerGo->Position().x, 5);
    EXPECT_LT(fight.EnemyGo->Position().z, 0);
    // The gyros join the simulation only after flying in, so it is empty here and holds both 0.6
    // seconds later.
    EXPECT_TRUE(fight.Simulation().gyros.empty());
    game->Wait(0.6f);
    EXPECT_EQ(fight.Simulation().gyros.size(), 2u);
}

}  // namespace
}  // namespace spinwright

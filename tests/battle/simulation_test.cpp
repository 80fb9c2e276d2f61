/*
 * Tests the fight on two levels. Some tests place gyros with Stand and step an ArenaSimulation by
 * hand, 0.02 seconds at a time, so that results can be worked out in figures. The others run a
 * whole battle state through Fight, let game time pass, force deaths with ThrowOut and let
 * Sparring::PlayOut bring the result. All of them need the battle scene, which the fixture's
 * constructor starts.
 */
#include "battle/arena/arena.h"
#include "battle/battle_control.h"
#include "battle/simulation/multiplayer_battle_state.h"
#include "battle/simulation/single_battle_state.h"
#include "drive/sparring.h"
#include "framework/constants/assets_name.h"
#include "framework/core/event_center.h"
#include "framework/shell/game_root.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_info.h"
#include "support/game_test.h"

namespace spinwright {
namespace {

class SimulationTest : public GameTest {
protected:
    SimulationTest() { Start(SceneNameDefine::BattleScene); }

    // Takes consecutive designs from up_design on: Suit(7, 3) has designs 7, 8 and 9 with skins 3,
    // 4 and 3. Suits three apart share no design.
    static std::shared_ptr<UserGyroInfo> Suit(int up_design = 1, int skin = 1) {
        return Sparring::MakeGyro({up_design, up_design + 1, up_design + 2}, {skin, skin + 1, skin}, 0.9f);
    }

    // A gyro at rest on the floor, outside any fight.
    static GyroController& Stand(Vec3 offset, const GyroAttribute& attribute) {
        SceneObject& gyro = *GenerateManager::Instance().GetBattleGyroByID(Suit());
        auto& controller = gyro.Require<GyroController>();
        controller.OnReset(attribute);
        // The simulation moves CurPosirion and the object follows it step by step, so both must be
        // set, or they would start apart.
        gyro.SetPosition(controller.CurPosirion = kArenaCenter + offset);
        return controller;
    }

    static void ThrowOut(SceneObject& gyro, Vec3 direction = kRight) {
        gyro.SetPosition(gyro.Require<GyroController>().CurPosirion = kArenaCenter + direction * 8.5f);
    }

    // State must be the type that the line-up leads to, one gyro a side for the single battle and
    // three for the brawl. Otherwise the cast to a reference throws std::bad_cast.
    template <class State>
    State& Fight(const Sparring::LineUp& mine, const Sparring::LineUp& theirs, float seconds) {
        Sparring::Prepare(*game, mine, theirs);
        auto& state = dynamic_cast<State&>(Sparring::Launch(*game, {-5, 0}));
        game->Wait(seconds);
        return state;
    }

    static bool IsFighting() { return GameRoot::Instance().GameState() == AllEnum::GameStates::Battle; }
    static int GyrosInArena() {
        return std::ranges::count_if(
            World::Get().FindAllTagged("GameController"),
            [](const SceneObject* gyro) { return gyro->Name().starts_with("Gyro_Player"); });
    }
};

TEST_F(SimulationTest, ACollisionPushesBothApartAndCostsSpinAndTilt) {
    GyroController& a = Stand({2, 0, 0}, {70, 40, 50, 60, 60, 50});
    GyroController& b = Stand({2.6f, 0, 0}, {50, 90, 60, 60, 60, 40});
    ArenaSimulation simulation({.center = kArenaCenter});
    int impacts = 0;
    simulation.on_impact = [&] { ++impacts; };
    simulation.Join(a.Object());
    simulation.Join(b.Object());
    simulation.CallGyroCollision(0.02f);

    EXPECT_EQ(impacts, 1);
    // Both start with spin 540 and slope 90. The first loses 75 + 6 and 3 + 1, which leaves 459
    // and 86; the second loses 75 - 12 and 3 - 2, which leaves 477 and 89.
    EXPECT_FLOAT_EQ(a.CurRotateSpeed(), 540 - (75 + 0.6f * 10));
    EXPECT_FLOAT_EQ(a.Slope(), 90 - (3 + 0.1f * 10));
    EXPECT_FLOAT_EQ(a.RotateAcceleration(), 110);
    EXPECT_FLOAT_EQ(b.CurRotateSpeed(), 540 - (75 - 0.6f * 20));
    EXPECT_FLOAT_EQ(b.Slope(), 90 - (3 - 0.1f * 20));
    EXPECT_FLOAT_EQ(b.RotateAcceleration(), 130);
    // The pull is 4 and the pushes are 135 and 96; the orbit goes on meanwhile.
    EXPECT_NEAR(a.CurPosirion.x, 2 + (-4 - 135) * 0.02f, 1e-3f);
    // In one step the first goes from 2 to -0.78 and the second from 2.6 to 4.44.
    EXPECT_NEAR(b.CurPosirion.x, 2.6f + (-4 + 96) * 0.02f, 1e-3f);
    EXPECT_NEAR(a.CurPosirion.z - kArenaCenter.z, -540 * 0.025f * 0.5f * 0.02f, 1e-3f);
    // The height grows with the square of the distance from the centre: at 4.44 it is about 0.21.
    EXPECT_NEAR(b.CurPosirion.y, 0.6f * 4.44f * 4.44f / (7.5f * 7.5f), 0.01f);
    // The object covers 0.48 of the way to CurPosirion in this step, from 2.6 to about 3.48.
    EXPECT_NEAR(b.Object().Position().x, Lerp(2.6f, b.CurPosirion.x, 0.48f), 1e-3f);
}

TEST_F(SimulationTest, ASpentGyroTopplesAndDiesWhenItIsDownOrHit) {
    for (const bool is_hit : {false, true}) {
        // The test does not remove the first round's gyro, so the second stands across the arena,
        // out of its reach.
        GyroController& gyro = Stand({0, 0, is_hit ? 3 : -3}, GyroAttribute(60));
        ArenaSimulation simulation({.center = kArenaCenter, .topple = {60, 12, 2, 500, 600}});
        int deaths = 0, frames = 0;
        simulation.on_death = [&](SceneObject& dead) { deaths += &dead == &gyro.Object(); };
        simulation.Join(gyro.Object());
        gyro.SetSlope(0);
        simulation.CallGyroCollision(0.02f);
        ASSERT_EQ(simulation.pre_die_gyros.size(), 1u);
        EXPECT_FALSE(gyro.Object().Child("tuowei").IsActive());

        // This one never joins the simulation; standing 0.3 away is enough for a hit.
        if (is_hit) Stand({0.3f, 0, 3}, GyroAttribute(60));
        // At 0.02 seconds a step the spin loses 10 a step for 34 steps, then 12 a step for 17, the
        // last one cut short at 0: 51 in all. The limit of 100 ends the loop if no death is
        // reported.
        for (; deaths == 0 && frames < 100; ++frames) {
            simulation.CallGyroCollision(0.02f);
            simulation.PlayPreDieAction(0.02f);
            simulation.ReportFallen();
        }
        // 540 falls to 200 at 500 a second, and on to 0 at 600.
        EXPECT_EQ(frames, is_hit ? 1 : 51);
        EXPECT_EQ(deaths, 1);
    }
}

TEST_F(SimulationTest, ALandingMovesAsideButStaysOnTheFloor) {
    const ArenaSimulation simulation({.center = kArenaCenter});
    const SceneObject& newcomer = Stand({0, 0, 5}, GyroAttribute(60)).Object();
    // A landing at the centre passes the gyros at 0 and 2 and comes down at 4. One at 6.5 stays
    // there although the place is taken, as farther out the floor ends.
    for (const float x : {0.0f, 2.0f, 6.5f}) Stand({x, 0.2f, 0}, GyroAttribute(60));
    EXPECT_FLOAT_EQ(simulation.GetBornPosition(newcomer, kArenaCenter).x, 4);
    EXPECT_FLOAT_EQ(simulation.GetBornPosition(newcomer, kArenaCenter + Vec3(6.5f, 0, 0)).x, 6.5f);
}

TEST_F(SimulationTest, FallingOutLosesTheLadderAndTheEndLeavesNothingBehind) {
    const auto& fight = Fight<SingleBattleState>({Suit(7, 3)}, {Suit(13, 20)}, 2.2f);
    ASSERT_EQ(fight.Simulation().gyros.size(), 2u);
    Picture("LadderFight");
    ThrowOut(*fight.PlayerGo);
    EXPECT_FALSE(Sparring::PlayOut(*game, 0.1f));
    EXPECT_EQ(GameData::BattleInfo->Time, 2);
    game->Until("陀螺Gyro_Player_1掉出了场地");

    // The battle is already lost, and a late fall of the enemy must not turn the result.
    ThrowOut(*fight.EnemyGo);
    game->Wait(0.5f);
    EXPECT_EQ(GameData::BattleInfo->WinnerType, AllEnum::WinnerType::Enemy);
    BattleControl::Instance().SwitchState(nullptr);
    game->Until("ReadyPlayView");
    // A camera move left over from the fight would show as a change during the next five seconds.
    const Vec3 at_the_stands = BattleControl::Instance().mCamera->Object().Position();
    game->Wait(5);
    EXPECT_EQ(BattleControl::Instance().mCamera->Object().Position(), at_the_stands);
    EXPECT_EQ(GyrosInArena(), 0);
}

TEST_F(SimulationTest, ABrawlIsLostOnlyWithAllThreeGyrosDead) {
    auto& brawl =
        Fight<MultiplayerBattleState>({Suit(), Suit(4), Suit(7)}, {Suit(10), Suit(13), Suit(16)}, 1.8f);
    // The first pair dies before the reserves enter, and one death is reported twice.
    const Ref<SceneObject> first = brawl.PlayerList.living.at(0);
    ThrowOut(*first);
    ThrowOut(*brawl.EnemyList.living.at(0), -kRight);
    game->Wait(0.2f);
    EventCenter::Broadcast(EventCode::OUT_BATTLE_PLACE, first);
    game->Wait(1.8f);
    EXPECT_EQ(brawl.PlayerList.DeathCount, 1);
    ASSERT_TRUE(IsFighting());

    // ThrowOut only sets positions, and the deaths follow in later frames, so the list can be
    // walked meanwhile.
    for (const auto& gyro : brawl.EnemyList.living) ThrowOut(*gyro);
    EXPECT_TRUE(Sparring::PlayOut(*game, 0.1f));
}

TEST_F(SimulationTest, ABrawlPlaysToItsEndAndTheCameraFindsAWinner) {
    auto& brawl = Fight<MultiplayerBattleState>({Suit(19, 5), Suit(22, 12), Suit(25, 18)},
                                                {Suit(28, 8), Suit(31, 24), Suit(34, 28)}, 4);
    Picture("BrawlFight");
    // Either side may win, so the checks follow the result: three deaths for the loser, and at
    // least one living gyro for the winner.
    const bool has_won = Sparring::PlayOut(*game);
    EXPECT_EQ((has_won ? brawl.EnemyList : brawl.PlayerList).DeathCount, 3);
    game->Wait(2.5f);
    // This player has not logged in: past the notice of the arena's first frame, which the fight closed,
    // the downloads that its views began ask nothing of the UID.
    EXPECT_FALSE(game->Sees(AssetsName::UIViewName::UI_CUSTOM_DIALOG_VIEW));
    Picture("CloseUp");
    const SceneObject& winner = *(has_won ? brawl.PlayerList : brawl.EnemyList).living.at(0);
    EXPECT_LT(glm::distance(BattleControl::Instance().mCamera->Object().Position(), winner.Position()), 4);
}

TEST_F(SimulationTest, PendingSpawnsEndWithTheStateAndAMissingGyroEndsTheBattle) {
    // At 1.4 seconds some gyros are still to enter. Four more would let them appear if their
    // spawns outlived the state.
    Fight<MultiplayerBattleState>({Suit(), Suit(), Suit()}, {Suit(), Suit(), Suit()}, 1.4f);
    BattleControl::Instance().SwitchState(nullptr);
    game->Wait(4);
    EXPECT_EQ(GyrosInArena(), 0);

    // A null is a gyro without data, once the only one and once the second of three. The player's
    // side is made the same size.
    for (const Sparring::LineUp& theirs : {Sparring::LineUp{nullptr}, {Suit(), nullptr, Suit()}}) {
        Sparring::Prepare(
            *game, theirs.size() == 1 ? Sparring::LineUp{Suit()} : Sparring::LineUp{Suit(), Suit(), Suit()},
            theirs);
        Sparring::Launch(*game, {0, 0});
        game->Until("陀螺数据丢失");
        game->Wait(4);
        EXPECT_TRUE(game->Sees("ReadyPlayView"));
        EXPECT_FALSE(game->Sees("BattleView"));
        EXPECT_EQ(GyrosInArena(), 0);
    }
}

}  // namespace
}  // namespace spinwright

/*
 * Opens the developer scenes in a running game, works their controls by script and takes a picture
 * of each. The table of visits feeds the parameterised test, and a further test compares it with
 * the list of scenes, so a new scene fails until it has a visit. The tests after that look closer
 * at what the cheats grant and what the design editor prints. The last two check the state machine
 * and the student text without a game.
 */
#include "engine/scene/scenes.h"

#include "data/stores/user_data_root.h"
#include "data/tables/static_data_root.h"
#include "devtools/demos/fsm.h"
#include "devtools/demos/student.h"
#include "devtools/editors/profile_editor.h"
#include "drive/script.h"
#include "support/game_test.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

// The scene's name is also used for the picture and, through PrintTo, for the name of the test.
struct Visit {
    const char* scene;
    // Commands for the driver, separated by semicolons.
    std::string script;
};

// PrintToStringParamName builds the test's name from this output, so it must hold only letters,
// digits and underscores and differ between visits.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.scene;
}

// A semicolon always ends a command, so no typed or awaited text can contain one. Neighbouring
// literals are joined as they stand: a command that ends at a line break needs its own semicolon,
// and one that runs on needs the space before the break.
const Visit kVisits[] = {
    {"Empty", "until GameRoot"},
    {"Showcase",
     "tap Confirm; until 已确定; tap Size; until 大小 50; tap NameField; type <b>青岚; until <b>青岚"},
    {"SkinSheet", "until Top"},
    {"Cheats",
     "tap ModifyGyro; until 陀螺 22 耐久 100; tap ReduceDurability; until 耐久 50; tap AddDurability; until "
     "耐久 100;"
     "tap ModifySkin; until 材质 35; tap ModifyGold; until 金币 9999999; tap ModifyDesign; until 图纸 63;"
     "tap SaveInfo; tap Grant; until 宝箱 4; wait 2"},
    {"DesignEditor",
     "tap IdField; type 99; tap LocalCom; until 图纸ID不存在!; tap IdField; key end; key backspace; tap "
     "LocalCom;"
     "tap Radius; type 0.5; tap ModifyCom; tap LargeImage; tap GetJson; until {\"keys\"; wait 2"},
    {"GyroEditor",
     "tap ComType; until 中部; tap LocalCom; tap BuildGyro; until GyroController; tap GetJson; until "
     "{\"keys\""},
    {"EnemyLineUp", "until EnemyGyro_56; drag 120 100 300 100 0.2; until 中间是 14 号"},
    {"PatrolDemo", "until FollowingPath; tap Approach; until ChasingPlayer; tap Flee; until FollowingPath"},
    {"PoolDemo", "tap 500 500; tap 500 500; until 在用 0，闲置 2; tap 500 500; until 在用 1，闲置 1; wait 1"},
    {"ItemPoolDemo", "key space; until 在用 100; key space; until 在用 0，闲置 11; key space; wait 1.5"},
    {"TimerDemo", "until 等待中; until 已回调"},
    {"DialogDemo", "key a; until 确定销毁陀螺?; tap 取消; key s; until AwardDisplayView; wait 1"},
    {"CameraEffectDemo", "tap Switch; tap Switch"},
    {"ScoringDemo", "until score = 0."},
    {"BattleStateDemo",
     "until 没有状态; tap End; until BattleEndState; tap None; until 没有状态; tap Count; until 已更新 5"},
    {"BattleMenuDemo", "until ReadyPlayView; wait 1"},
    {"RadarDemo", "drag 540 900 540 1140 0.5; until 20"},
    {"BattleManagerDemo",
     "tap StartGame; until EnemyGyro; tap Step; until VFTipView; until AccountingView; wait 1"},
};

class DevSceneTest : public GameTest, public testing::WithParamInterface<Visit> {};

TEST_P(DevSceneTest, AnswersItsControls) {
    SavedPlayer player;
    player.AddGyro();
    // The player must be in the data directory before the game starts and reads it.
    player.Install(options.game.device.data_dir);
    Start(GetParam().scene);
    std::string commands = GetParam().script;
    // The script is read as a text of lines, so "tap End; until BattleEndState" becomes two of
    // them.
    std::ranges::replace(commands, ';', '\n');
    std::istringstream script(commands);
    RunScript(*game, script, std::cout);
    Picture(std::string("dev/") + GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Every, DevSceneTest, testing::ValuesIn(kVisits), testing::PrintToStringParamName());

using DevtoolsTest = GameTest;

TEST_F(DevtoolsTest, NoSceneIsLeftUnvisited) {
    Start(kEmptyScene);
    for (const std::string& scene : Scenes::Names()) {
        const bool is_visited =
            std::ranges::any_of(kVisits, [&](const Visit& visit) { return visit.scene == scene; });
        // Scenes whose names begin with 0 are exempt and need no visit.
        EXPECT_TRUE(scene.starts_with('0') || is_visited) << scene;
    }
}

TEST_F(DevtoolsTest, TheGrantGivesEverything) {
    Start("Cheats");
    game->Tap("Grant");
    UserDataRoot& stores = UserDataRoot::Instance();
    const auto& gyros = stores.GetUserGyroData().GetInfos()->InfosList;
    // The entries 18 and 20 are read below, so a shorter list must end the test here.
    ASSERT_EQ(gyros.size(), 21u);
    EXPECT_TRUE(std::ranges::all_of(gyros, &UserGyroInfo::IsSound));
    // The numbers fit three designs in a row for each gyro: the nineteenth ends with 3 * 19 = 57,
    // and 63 designs make 21 gyros.
    EXPECT_EQ(gyros[18]->ComInfo_3.DesignBaseInfo->ID, 57);
    EXPECT_EQ(gyros[20]->ComInfo_1.DesignBaseInfo->ID, 3004);
    EXPECT_EQ(LocalProfile().DesignAmount(), 63);
    EXPECT_EQ(LocalProfile().SkinAmount(), 35);
    EXPECT_EQ(stores.GetUserGyroSkinData().GetInfoById(3004)->Count, 3);
    EXPECT_EQ(LocalProfile().TreasureBoxAmount(), 4);
    EXPECT_EQ(LocalProfile().CurGold(), 999999);
}

TEST_F(DevtoolsTest, AShiftedDesignReadsBackAsThatProfile) {
    Start("DesignEditor");
    PartProfile expected =
        PartProfile::Parse(StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(1)->ComJson);
    // Taps GetJson anew on each call, so the profile is that of the design as it stands at that
    // moment.
    const auto printed = [&] {
        game->Tap("GetJson");
        return PartProfile::Parse(game->Find("EditorDesign").Require<EditorDesign>().ModifyComJson);
    };
    game->Tap("LocalCom");
    EXPECT_EQ(printed(), expected);

    game->Tap("designMoveDown");
    // Moving down gives each ring the radius of the next one, so ring 10 now has what ring 11 had.
    EXPECT_EQ(printed().rings[10].radius, expected.rings[11].radius);
    game->Tap("designMoveUp");
    // The move down pushed the first radius out, and the move up has nothing to put in its place,
    // so ring 0 ends at 0. The other rings have their radii back.
    expected.rings[0].radius = 0;
    EXPECT_EQ(printed(), expected);
}

// Does nothing by itself, so the machine changes its state only when the test calls
// SwitchTransition.
struct IdleState : FSMState {
    using FSMState::FSMState;
    void Reason() override {}
    void Act() override {}
};

TEST(StateMachine, KeepsAFirstTargetAndIgnoresMisuse) {
    const auto follow = std::make_shared<IdleState>(StateID::FollowingPath);
    follow->AddTransition(Transition::SawPlayer, StateID::ChasingPlayer);
    // The same transition with another target is ignored. If it replaced the first, SawPlayer
    // would lead back to FollowingPath at the end.
    follow->AddTransition(Transition::SawPlayer, StateID::FollowingPath);
    FSMSystem machine;
    machine.AddState(follow);
    // A second state with a known id is ignored too, and the state added first stays the current
    // one.
    machine.AddState(std::make_shared<IdleState>(StateID::FollowingPath));
    machine.AddState(std::make_shared<IdleState>(StateID::ChasingPlayer));
    // No target was given for LostPlayer, so the machine stays where it is.
    machine.SwitchTransition(Transition::LostPlayer);
    EXPECT_EQ(machine.CurrentState(), follow.get());
    machine.SwitchTransition(Transition::SawPlayer);
    EXPECT_EQ(machine.CurrentState()->ID(), StateID::ChasingPlayer);
}

TEST(Student, IsExtendedFromOutside) {
    // The student passed in is a default one. The name and the number in the text come from the
    // other two arguments.
    EXPECT_EQ(ExtensionMethod::ExtensionGetStuInfo({}, "阿旋", "7"),
              "学生信息：\n姓名：阿旋 \n学号：7\n读取完毕");
}

}  // namespace
}  // namespace spinwright

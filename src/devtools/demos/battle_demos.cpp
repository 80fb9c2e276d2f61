/*
 * Builds four scenes, for a state machine, the mode menu, the launch radar and the older
 * BattleManager. A builder sets up the stage, adds a component and ties buttons or readouts to it
 * by reference; after that the component's hooks do the work. Physics steps drive the state
 * machine and the old battle's collisions, while frames drive the radar and the old battle's
 * deaths. In the old battle the gyros must be fetched by StartGame before CreateGyro can enter
 * them.
 */
#include "devtools/demos/battle_demos.h"

#include "battle/arena/arena.h"
#include "battle/battle_fsm.h"
#include "battle/battle_temp_info.h"
#include "battle/launch/launch_radar.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_data_manager.h"
#include "devtools/cheats/modifier_test.h"
#include "devtools/demos/battle_manager.h"
#include "devtools/dev_scene.h"
#include "engine/input/input.h"
#include "framework/shell/game_root.h"
#include "framework/views/screen.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_effect.h"

namespace spinwright {
namespace {

class KStateDemo : public Component {
public:
    void SetTransition(std::shared_ptr<IBattleState> state) { _mBattleFsm.SwitchState(std::move(state)); }

    BattleFSM _mBattleFsm;

private:
    // The machine is advanced only from here, which is what makes CountingState's number grow.
    void OnFixedStep() override { _mBattleFsm.StateUpdate(); }
};

class CountingState : public IBattleState {
public:
    CountingState() : IBattleState("CountingState") {}
    void StateUpdate() override { ++updates; }

    // Belongs to one state object. The button makes a new state at each press, so the count starts
    // again from 0.
    int updates = 0;
};

std::string DescribeState(const IBattleState* state) {
    // A dynamic_cast of null gives null, so a missing state falls through to the last line, which
    // tests for it.
    if (const auto* counting = dynamic_cast<const CountingState*>(state))
        return fmt::format("已更新 {} 次", counting->updates);
    return state ? state->StateName() : "没有状态";
}

class TestSceneManager : public Component {
    void OnFirstFrame() override {
        // Set before the view opens, so that anything the view writes or reads there finds a fresh
        // record.
        GameData::BattleInfo = std::make_shared<BattleTempInfo>();
        UIManager::Instance().Open(ResPath::OTHER_UI_RES, UIViewName::UI_READYPLAYVIEW_VIEW);
    }
};

class playtest : public Component {
public:
    LaunchRadar radar;
    Ref<SceneObject> Parent;

private:
    // Parent must be assigned before the first frame, which BuildRadarScene does. It stays hidden
    // until the first press.
    void OnFirstFrame() override { Parent->SetActive(false); }
    void OnFrame() override {
        if (Input::GetPointer().went_down) {
            radar.Begin();
            Parent->SetActive(true);
        }
        // A pointer already held when the scene starts is ignored, because Parent becomes active
        // only with a press seen here.
        if (Input::GetPointer().held && Parent->IsActive()) {
            // Follow may yield nothing, and then the display keeps what it had.
            if (const auto buff = radar.Follow()) radar.Radar->UpdateRadar(buff);
        }
    }
};

// Stands in for the hooks that BattleManager lacks.
class BattleStepper : public Component {
    // StartGame sets this state; PlayDieAction and ExitBattle take it back. The battle therefore
    // stops being stepped after a death even while the switch is on.
    static bool IsFighting() { return GameRoot::Instance().GameState() == AllEnum::GameStates::Battle; }

    void OnFixedStep() override {
        if (IsFighting()) BattleManager::Instance().CallGyroCollision();
    }
    void OnFrame() override {
        if (IsFighting()) BattleManager::Instance().PlayPreDieAction();
    }
};

void SetUpOldBattle(BattleManager& battle) {
    // Makes a repeated press harmless: while PlayerGo is set, no second pair is fetched or joined.
    if (battle.PlayerGo) return;
    // A reference, not a copy: the front() calls below rely on the gyros that ModifyGyro adds
    // turning up in it.
    const auto& owned = UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList;
    if (owned.empty()) ModifierTest::Instance().ModifyGyro();
    GameData::BattleInfo = std::make_shared<BattleTempInfo>();
    // StartGame fetches the player's gyro by this id, so it has to be set first; it begins as -1.
    battle.CurrentGyroID = owned.front()->ID;
    battle.StartGame();
    // A display gyro has no attributes and touches nothing.
    battle.PlayerGo->Require<GyroController>().OnReset(owned.front()->GetTruthAttribute());
    for (const auto& gyro : {battle.PlayerGo, battle.EnemyGo}) {
        // Collider and effect are switched on before CreateGyro, which joins the gyro to the
        // simulation and places it.
        gyro->Require<CapsuleCollider>().SetEnabled(true);
        gyro->Require<GyroEffect>().SetEnabled(true);
        battle.CreateGyro(*gyro);
    }
}

}  // namespace

void BuildBattleStateScene(SceneObject& scene) {
    const ui::Builder canvas = SetUpDevScene(scene, {"战斗状态机", "当前状态每个物理步更新一次"}).canvas;
    auto& demo = scene.AddChild("KStateDemo").Add<KStateDemo>();
    // The raw pointer is used only within this call, so the readout holds no share in the state.
    AddReadout(canvas, [&demo] { return DescribeState(demo._mBattleFsm.CurrentState().get()); });
    const ui::Builder deck = AddButtonDeck(canvas, 1);
    AddDeckButton(deck, "Count", "计数状态",
                  [&demo] { demo.SetTransition(std::make_shared<CountingState>()); });
    AddDeckButton(deck, "End", "结束状态",
                  [&demo] { demo.SetTransition(std::make_shared<BattleEndState>()); });
    AddDeckButton(deck, "None", "退出", [&demo] { demo._mBattleFsm.ExitStateControl(); });
}

void BuildBattleMenuScene(SceneObject& scene) {
    // The stage's own canvas is hidden because TestSceneManager opens a complete view through
    // UIManager.
    SetUpDevScene(scene, {}).canvas.Hidden();
    scene.AddChild("UserDataManager").Add<UserDataManager>();
    scene.AddChild("TestSceneManager").Add<TestSceneManager>();
}

void BuildRadarScene(SceneObject& scene) {
    const ui::Builder canvas =
        SetUpDevScene(scene, {"加成雷达", "在任意位置按下并拖动", {0, 0, -10}, {0, 0, 0}, false}).canvas;
    auto& prototype = scene.AddChild("playtest").Add<playtest>();
    const ui::Builder parent = canvas.Group("Parent");
    prototype.Parent = parent.Object();
    prototype.radar.Build(parent);
}

void BuildBattleManagerScene(SceneObject& scene) {
    const ui::Builder canvas =
        SetUpDevScene(scene, {"旧版战斗", "它自己不会动，打开驱动才会交战", {0, 24, -20}, {0, 0, -1}, false})
            .canvas;
    scene.AddChild("UserDataManager").Add<UserDataManager>();
    // StartGame looks up Root, Battle and ReadyForBattle by these names and swaps which of the two
    // children is active, so Battle starts off.
    SceneObject& root = scene.AddChild("Root");
    AddArena(root, Vec3(0));
    root.AddChild("Battle").SetActive(false);
    root.AddChild("ReadyForBattle");
    auto& battle = root.Add<BattleManager>();
    auto& stepper = root.Add<BattleStepper>();
    stepper.SetEnabled(false);

    const ui::Builder deck = AddButtonDeck(canvas, 1);
    AddDeckButton(deck, "StartGame", "摆上陀螺", [&battle] { SetUpOldBattle(battle); });
    deck.Check("Step", "驱动").changed.Add([&stepper](bool on) { stepper.SetEnabled(on); });
    AddDeckButton(deck, "ExitBattle", "退出", [&battle] { battle.ExitBattle(); });
}

}  // namespace spinwright

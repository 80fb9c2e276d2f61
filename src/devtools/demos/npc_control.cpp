/*
 * Moves a guard that walks a ring of waypoints and chases the player on sight. At each fixed step
 * the current state's Reason may request a switch through NpcControl, then Act steers the body.
 * Both states read the player, the path and the guard's position live from NpcControl, so the
 * scene builder must fill in player and path before the first step.
 */
#include "devtools/demos/npc_control.h"

#include "art/models/motion.h"
#include "art/models/props.h"
#include "art/models/room.h"
#include "devtools/dev_scene.h"
#include "engine/physics/physics.h"

namespace spinwright {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kSight = 15;
// Twice kSight, so the guard does not flicker between states. With the player 20 units off, a
// patrolling guard keeps patrolling and a chasing one keeps chasing.
constexpr float kGiveUpDistance = 30;
constexpr float kSpeed = 10;
constexpr float kTurnRate = 5;

void HeadAlong(SceneObject& npc, Vec3 way) {
    // Only the direction of way counts; a distant target does not make the guard faster.
    npc.Require<RigidBody>().velocity = Normalized(way) * kSpeed;
    // Turns by a share of the remaining angle: with a Delta of 0.02 s that is 5 * 0.02, a tenth
    // per step, so the turn slows as it nears its goal.
    const Quat turned = glm::slerp(npc.Rotation(), LookRotation(way), kTurnRate * GameTime::Delta());
    // Keeps the turn about the vertical axis only, so a target at another height does not tip the
    // guard.
    npc.SetEuler({0, ToEuler(turned).y, 0});
}

class FollowPathState : public FSMState {
public:
    explicit FollowPathState(NpcControl& control) : FSMState(StateID::FollowingPath), npc(control) {}

    void Reason() override {
        // The ray goes where the guard faces, not towards the player, so a player beside or behind
        // it goes unnoticed.
        const auto hit = Physics::Raycast({npc.Object().Position(), npc.Object().Forward()}, kSight);
        if (hit && hit->Object().Tag() == kPlayerTag) npc.SetTransition(Transition::SawPlayer);
    }

    void Act() override {
        const Vec3 way = npc.path.at(currentWayPoint)->Position() - npc.Object().Position();
        // Within 1 unit counts as arrived. At speed 10 a step of 0.02 s covers 0.2 units, too
        // little to jump across that zone.
        if (glm::length(way) < 1) {
            // Wraps round, so with four waypoints index 3 is followed by 0. The path cannot be
            // empty here, since at() above would have thrown.
            currentWayPoint = (currentWayPoint + 1) % npc.path.size();
        } else {
            HeadAlong(npc.Object(), way);
        }
    }

private:
    NpcControl& npc;
    // The state object outlives a chase, so the patrol resumes towards the waypoint it was heading
    // for.
    std::size_t currentWayPoint = 0;
};

class ChasePlayerState : public FSMState {
public:
    explicit ChasePlayerState(NpcControl& control) : FSMState(StateID::ChasingPlayer), npc(control) {}

    void Reason() override {
        if (glm::length(WayToPlayer()) >= kGiveUpDistance) npc.SetTransition(Transition::LostPlayer);
    }

    void Act() override { HeadAlong(npc.Object(), WayToPlayer()); }

private:
    Vec3 WayToPlayer() const { return npc.player->Position() - npc.Object().Position(); }

    NpcControl& npc;
};

SceneObject& AddWalker(SceneObject& scene, const std::string& name, Vec3 position, int style) {
    SceneObject& walker = scene.AddChild(name, position);
    // The spin goes on the model, not on the walker, whose rotation sets the direction of sight.
    art::OrnamentalTop(style).Place(walker, "Top", {.scale = 3}).Add<art::Spin>(500);
    return walker;
}

}  // namespace

void NpcControl::OnFirstFrame() {
    const auto follow = std::make_shared<FollowPathState>(*this);
    follow->AddTransition(Transition::SawPlayer, StateID::ChasingPlayer);
    const auto chase = std::make_shared<ChasePlayerState>(*this);
    chase->AddTransition(Transition::LostPlayer, StateID::FollowingPath);
    // Added first, so the guard begins by patrolling.
    fsm.AddState(follow);
    fsm.AddState(chase);
}

void NpcControl::OnFixedStep() {
    fsm.CurrentState()->Reason();
    // CurrentState is asked again because Reason may have switched; the new state then acts in the
    // same step.
    fsm.CurrentState()->Act();
}

void BuildPatrolScene(SceneObject& scene) {
    // in_the_way lies on the leg from (7, 0, -20) to (7, 0, -2), 14 units from its start and so
    // within kSight. From there far_away is about 30.8 units off, just past kGiveUpDistance.
    const Vec3 in_the_way{7, 0, -6}, far_away{0, 0, 24};
    const ui::Builder canvas =
        SetUpDevScene(scene, {"巡逻与追逐", "挡住守卫的去路，它就会追过来", {0, 42, -44}, {0, 0, 0}, false})
            .canvas;
    art::PlankFloor({36, 64}, 2).Place(scene, "Floor");

    SceneObject& player = AddWalker(scene, "Player", far_away, 0);
    // The guard's ray needs both: the collider to hit and the tag to recognise.
    player.SetTag(kPlayerTag);
    player.Add<CapsuleCollider>(1.5f, 4.0f);

    SceneObject& guard = AddWalker(scene, "Guard", {-7, 0, -20}, 1);
    guard.Add<RigidBody>();
    auto& npc = guard.Add<NpcControl>();
    npc.player = player;
    for (const Vec3 corner : {Vec3(7, 0, -20), Vec3(7, 0, -2), Vec3(-7, 0, -2), Vec3(-7, 0, -20)}) {
        npc.path.emplace_back(art::Pedestal(1, 0.3f).Place(scene, "Waypoint", {.at = corner}));
    }

    AddReadout(canvas, [&npc] { return NameOf(npc.fsm.CurrentStateID()); });
    const ui::Builder deck = AddButtonDeck(canvas, 1);
    // The positions are copied because these locals are gone when the button is pressed; the
    // player is a scene object and is held by reference.
    AddDeckButton(deck, "Approach", "挡住去路", [=, &player] { player.SetPosition(in_the_way); });
    AddDeckButton(deck, "Flee", "远远逃开", [=, &player] { player.SetPosition(far_away); });
}

}  // namespace spinwright

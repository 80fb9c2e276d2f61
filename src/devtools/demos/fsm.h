#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/constants/named_enum.h"

// A small state machine whose states say where each transition leads. Misuse is logged and ignored.
namespace spinwright {

SPINWRIGHT_NAMED_ENUM(Transition, NullTransition, SawPlayer, LostPlayer)
SPINWRIGHT_NAMED_ENUM(StateID, NullStateID, ChasingPlayer, FollowingPath)

class FSMState {
public:
    explicit FSMState(StateID id = StateID::NullStateID) : stateID(id) {}
    virtual ~FSMState() = default;

    StateID ID() const { return stateID; }
    // A transition keeps its first target.
    void AddTransition(Transition transition, StateID target);
    void DeleteTransition(Transition transition);
    StateID GetStateID(Transition transition) const;

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    // Decides whether to leave this state.
    virtual void Reason() = 0;
    virtual void Act() = 0;

private:
    std::map<Transition, StateID> map;
    StateID stateID;
};

class FSMSystem {
public:
    StateID CurrentStateID() const { return currentStateID; }
    FSMState* CurrentState() const { return currentState.get(); }

    // The first state becomes the current one.
    void AddState(std::shared_ptr<FSMState> state);
    void DeleteState(StateID id);
    void SwitchTransition(Transition transition);

private:
    std::shared_ptr<FSMState> Find(StateID id) const;

    std::vector<std::shared_ptr<FSMState>> states;
    StateID currentStateID = StateID::NullStateID;
    std::shared_ptr<FSMState> currentState;
};

}  // namespace spinwright

/*
 * Switches between states by asking the current one where a transition leads. An FSMState maps
 * transitions to ids, and FSMSystem finds the state with that id and runs the leaving and entering
 * hooks around the change. Reason and Act are not called here; the machine's owner has to do that.
 */
#include "devtools/demos/fsm.h"

#include "platform/log.h"

namespace spinwright {

void FSMState::AddTransition(Transition transition, StateID target) {
    // try_emplace leaves an existing entry alone: after SawPlayer to ChasingPlayer, adding
    // SawPlayer to FollowingPath changes nothing. To redirect a transition, delete it first.
    if (transition != Transition::NullTransition && target != StateID::NullStateID)
        map.try_emplace(transition, target);
}

void FSMState::DeleteTransition(Transition transition) {
    if (transition == Transition::NullTransition) {
        Log::Error("FSMState ERROR: NullTransition is not allowed");
    } else if (map.erase(transition) == 0) {
        Log::Error("FSMState ERROR: Transition {} passed to {} was not on the state's transition list",
                   NameOf(transition), NameOf(stateID));
    }
}

StateID FSMState::GetStateID(Transition transition) const {
    const auto found = map.find(transition);
    // NullStateID can mean "no such transition" because AddTransition never stores it as a target.
    return found == map.end() ? StateID::NullStateID : found->second;
}

std::shared_ptr<FSMState> FSMSystem::Find(StateID id) const {
    const auto found = std::ranges::find(states, id, &FSMState::ID);
    return found == states.end() ? nullptr : *found;
}

void FSMSystem::AddState(std::shared_ptr<FSMState> state) {
    if (!state) return Log::Error("FSM ERROR: 对象不能为空");
    // One state per id keeps Find unambiguous.
    if (Find(state->ID())) return Log::Error("FSM ERROR: state{} 已存在列表中", NameOf(state->ID()));
    if (states.empty()) {
        // The first state becomes current without its DoBeforeEntering being called.
        currentState = state;
        currentStateID = state->ID();
    }
    states.push_back(std::move(state));
}

void FSMSystem::DeleteState(StateID id) {
    if (id == StateID::NullStateID) return Log::Error("FSM ERROR: 对象不能为空 ");
    // For an unknown id Find gives null. AddState admits no null, so nothing matches and the count
    // of 0 leads to the log.
    if (std::erase(states, Find(id)) == 0) Log::Error("FSM ERROR: state {}对象没有存在列表中", NameOf(id));
}

void FSMSystem::SwitchTransition(Transition transition) {
    if (transition == Transition::NullTransition) return Log::Error("FSM ERROR: Transition 为空");
    const StateID target = currentState ? currentState->GetStateID(transition) : StateID::NullStateID;
    if (target == StateID::NullStateID) {
        return Log::Error("FSM ERROR: State {} does not have a target state  for transition {}",
                          NameOf(currentStateID), NameOf(transition));
    }
    currentStateID = target;
    if (const auto next = Find(target)) {
        currentState->DoBeforeLeaving();
        // The old state's Reason may be what called this. While that state is in the list, the
        // list keeps it alive after this pointer lets go.
        currentState = next;
        currentState->DoBeforeEntering();
    }
}

}  // namespace spinwright

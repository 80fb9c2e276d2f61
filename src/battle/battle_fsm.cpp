#include "battle/battle_fsm.h"

namespace spinwright {

void BattleFSM::SwitchState(std::shared_ptr<IBattleState> next) {
    Forward(&IBattleState::StateEnd);
    currentState = std::move(next);
    Forward(&IBattleState::StateStart);
}

void BattleFSM::Forward(void (IBattleState::*operation)()) const {
    // The copy keeps a state alive that replaces itself.
    if (const auto state = currentState) (*state.*operation)();
}

}  // namespace spinwright

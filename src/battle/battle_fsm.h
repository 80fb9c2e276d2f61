#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace spinwright {

// The names of the battle states.
namespace BattleModelType {
inline constexpr const char* SingleBattle = "SingleBattle";
inline constexpr const char* MultiplayerBattle = "MultiplayerBattle";
inline constexpr const char* BattleEndState = "BattleEndState";
inline constexpr const char* LancherGyroState = "LancherGyroState";
inline constexpr const char* PreviewPlayerAndEnemyState = "PreviewPlayerAndEnemyState";
}  // namespace BattleModelType

// One phase of a battle: the preview, the launch or the fight. Each is made for one switch and dropped
// when it ends.
class IBattleState : public Referable {
public:
    explicit IBattleState(std::string name) : mStateName(std::move(name)) {}
    virtual ~IBattleState() = default;

    const std::string& StateName() const { return mStateName; }

    virtual void StateStart() {}
    virtual void StateFixedUpdate() {}
    virtual void StateUpdate() {}
    virtual void StateLateUpdate() {}
    virtual void OnGUI() {}
    virtual void StateEnd() {}

private:
    std::string mStateName;
};

// A state in which nothing happens.
class BattleEndState : public IBattleState {
public:
    BattleEndState() : IBattleState(BattleModelType::BattleEndState) {}
};

// Holds the current state, if any. A state may switch away from inside one of its own operations.
class BattleFSM {
public:
    const std::shared_ptr<IBattleState>& CurrentState() const { return currentState; }

    // Ends the current state, then starts the next; null leaves none.
    void SwitchState(std::shared_ptr<IBattleState> next);
    void ExitStateControl() { SwitchState(nullptr); }

    void StateFixedUpdate() const { Forward(&IBattleState::StateFixedUpdate); }
    void StateUpdate() const { Forward(&IBattleState::StateUpdate); }
    void StateLateUpdate() const { Forward(&IBattleState::StateLateUpdate); }
    void StateOnGUI() const { Forward(&IBattleState::OnGUI); }

private:
    void Forward(void (IBattleState::*operation)()) const;

    std::shared_ptr<IBattleState> currentState;
};

}  // namespace spinwright

/*
 * Registers the persistent root and its GameRoot for the run, and logs each change of game state.
 */
#include "framework/shell/game_root.h"

#include "engine/core/per_run.h"
#include "platform/log.h"

namespace spinwright {

GameRoot& GameRoot::Instance() {
    return *PerRun<Ref<GameRoot>>();
}

void GameRoot::OnCreate() {
    PerRun<Ref<GameRoot>>() = this;
}

void GameRoot::SetGameState(AllEnum::GameStates state) {
    _gameState = state;
    Log::Info("游戏状态改变 : {}", NameOf(state));
}

void DontDestroyObj::OnCreate() {
    auto& instance = PerRun<Ref<DontDestroyObj>>();
    // The first instance wins; returning here keeps a later copy from building a second set of
    // services.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    Instantiate(mGameRoot, {.parent = &Object()});
}

}  // namespace spinwright

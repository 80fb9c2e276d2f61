#pragma once

#include "engine/scene/template.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

// The persistent root's own component. Its state gates the carving bench and the battle.
class GameRoot : public Component {
public:
    static GameRoot& Instance();

    AllEnum::GameStates GameState() const { return _gameState; }
    void SetGameState(AllEnum::GameStates state);

private:
    void OnCreate() override;

    AllEnum::GameStates _gameState = AllEnum::GameStates::Normal;
};

// Makes its object the one persistent root and builds the services under it. A later copy destroys itself.
class DontDestroyObj : public Component {
public:
    Template mGameRoot;

private:
    void OnCreate() override;
};

// Lets its object outlive scene loads from its first frame on.
class DontDestroy : public Component {
    void OnFirstFrame() override { Object().KeepAcrossScenes(); }
};

}  // namespace spinwright

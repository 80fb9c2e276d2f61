#pragma once

#include <functional>

#include "battle/battle_fsm.h"
#include "battle/battle_temp_info.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "framework/core/singleton.h"

namespace spinwright {

// Runs the battle scene's current state and moves its camera. With no state, the scene is at rest and
// shows the mode menu.
class BattleControl : public MMOSingleton<BattleControl> {
public:
    using Callback = std::function<void()>;

    // Null ends the battle.
    void SwitchState(std::shared_ptr<IBattleState> next) { fsm.SwitchState(std::move(next)); }
    const std::shared_ptr<IBattleState>& CurrentState() const { return fsm.CurrentState(); }

    // Straight above the arena, for the launch; slanted, for the fight; and back at the stands.
    // Each move takes the place of one under way, whose callback then never runs.
    void MoveCameraToPlace(float seconds, Callback done = {});
    void MoveCameraToBattle(float seconds, Callback done = {});
    void MoveCameraToOrgin(float seconds, Callback done = {});
    void ShakeCamera(float seconds);
    void PlayCloseUpView(SceneObject& target, float delay);
    void StopCloseUpView();

    // The arena, with the child "Center".
    Ref<SceneObject> mPlace;
    Ref<Camera> mCamera;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override { fsm.StateFixedUpdate(); }
    void OnFrame() override { fsm.StateUpdate(); }
    void OnLateFrame() override { fsm.StateLateUpdate(); }
    // The launch state has to see a press before the launch radar does.
    int FrameOrder() const override { return -1; }

    void MoveCamera(Vec3 position, Quat rotation, float seconds, Callback done);

    BattleFSM fsm;
    Vec3 cameraOrignPos{0};
    Quat cameraOrignQuat = kNoRotation;
    TaskHandle close_up_;
    Animation shake_;
    Vec3 shaken_from_{0};
};

}  // namespace spinwright

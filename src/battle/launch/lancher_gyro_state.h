#pragma once

#include "battle/battle_fsm.h"
#include "engine/render/camera.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

class AppendAttributeView;

inline constexpr const char* kArrowTemplatePath = "Prefabs/Scene/BattleScene/Arrow";

// Aiming. A drag that begins and ends over the arena's floor launches the gyros and starts the fight.
class LancherGyroState : public IBattleState {
public:
    explicit LancherGyroState(AllEnum::BattleType type);

    void StateStart() override;
    void StateUpdate() override;
    void StateEnd() override;

private:
    void Press();
    void Aim();
    void Release();
    void ResetArrow() const { LaunchArrowGo->SetLocalScale(0); }
    void SaveBattleInfo() const;
    static void StartGame(AllEnum::BattleType type);
    // The pointer in the plane where the arrow floats.
    Vec3 AimingPoint() const;

    AllEnum::BattleType battleType;
    Ref<SceneObject> LaunchArrowGo;
    Ref<Camera> battleCamera;
    // Empty until the camera has arrived, and input counts.
    Ref<AppendAttributeView> appendView;
    // Set once input counts and the first frame has looked at the pointer.
    bool inputOpened = false;
    bool isDrag = false;
    // Whether this press may still be told that it is off the arena.
    bool IsShowDialog = false;
    // In the aiming plane, and on the floor.
    Vec3 DownPosition{0}, LastPosition{0};
    Vec3 PointPosition{0};
};

}  // namespace spinwright

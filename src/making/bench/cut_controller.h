#pragma once

#include <map>
#include <optional>

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "framework/constants/all_enum.h"
#include "framework/core/singleton.h"

namespace spinwright {

// The blade in the player's hand: one of three, dragged about the plane z = 0 on the left of the part's axis.
class CutController : public MMOSingleton<CutController> {
public:
    // Starts with blade 1 at its home.
    void OnInit();
    void OnRelease();

    // The new blade takes the place of the old one.
    SceneObject* SwitchCutByID(int id);
    // Switches to blade 1 when there is none.
    SceneObject* CurrentCutObj();
    void HideCuts();
    // Sends the blade home, and ends the sound and the chips.
    void ResetCurretnCutPos();

    // The weight runs from 0 to 1; a heavy blade follows the pointer less far, and sounds deeper.
    void ChangeCutDrag(float weight);
    void ChangeCutSize(float size);
    float CutMoveSmooth() const { return cut_move_smooth; }
    AllEnum::CuttingMatAudioType GetCuttingMatAudioType() const;
    bool IsOutDoCenter() { return CurrentCutObj()->Position().x >= rightBorder_coef; }

    // The blade stays inside this camera's view.
    Ref<Camera> currentCamera;
    // Its pivot goes no further left than this from the view's edge, and no further right than that from the
    // axis.
    static constexpr float kNearestToAxis = -0.33f;
    float leftBorder_coef = 0;
    float rightBorder_coef = kNearestToAxis;

private:
    void OnFrame() override;
    // The part is carved by the blade where this frame has put it.
    int FrameOrder() const override { return -1; }

    void SetBasicValues();
    SceneObject* GetCut(int id);
    void DragCut();
    Vec3 LimitPosition(Vec3 position) const;

    std::map<int, Ref<SceneObject>> cutDict;
    Ref<SceneObject> currentCutObj;
    Vec3 CutOriginPos{0};
    Vec3 CutLastPos{0};
    // What the camera sees of the plane z = 0.
    Box2 borders_;
    float cut_move_smooth = 15;
    float cutDragSliderValue = 0;
    // Set while a drag is under way.
    std::optional<Vec2> lastInputPosition;
    Animation going_home_;
};

}  // namespace spinwright

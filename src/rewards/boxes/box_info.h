#pragma once

#include "data/records/owned_props.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_3d.h"

namespace spinwright {

// A held box. The shelf, the panel and the countdown all change the store's own record.
using HeldBox = std::shared_ptr<UserTreasureBoxInfo>;

// A box model, which counts its record down until it unlocks.
class BoxInfo : public Component {
public:
    void StartTimer(HeldBox record);
    // The look of an unlocked box, and its bursting open.
    void PlayRotateEffect() const { Play("rotate", false); }
    void PlayBoomEffect() const { Play("boom", true); }
    void UnLockTreasureBox() const { PlayRotateEffect(); }
    // Asks the shelf to give this box up.
    void RemoveBox() const;

    HeldBox boxInfo;
    Ref<SceneObject> RotateEffect, BoomEffect;
    Ref<Animator> _anim;
    Ref<ui::Text3D> timeMesh;

private:
    Task CountDown();
    void Play(const char* trigger, bool bursting) const;
};

}  // namespace spinwright

#pragma once

#include <array>

#include "engine/render/trail_renderer.h"
#include "engine/scene/template.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

// What a fighting gyro shows and sounds like: its trail, its collisions and its death.
class GyroEffect : public Component {
public:
    void PlayCollisionAudio() const;
    // Sparks at the target, if that is a gyro.
    void PlayCollisionEffect(const SceneObject& targetTran) const;
    // Melts the parts away, once.
    void PlayDeathEffect();
    // Gives the trail that side's colour; Null hides it.
    void SetMopEffect(AllEnum::GyroType type) const;

    Template deathPrefab;
    Template pengzhuangPrefab;
    std::shared_ptr<Material> deathMaterial;
    // The player's trail and the enemy's.
    std::array<std::shared_ptr<Material>, 2> MopEffect;
    Ref<TrailRenderer> MopRenderer;
    Ref<SceneObject> TuoweiGo;

private:
    void OnFirstFrame() override;

    bool isPlay = false;
};

}  // namespace spinwright

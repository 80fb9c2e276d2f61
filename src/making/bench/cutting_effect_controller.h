#pragma once

#include <array>

#include "framework/constants/all_enum.h"
#include "framework/core/singleton.h"

namespace spinwright {

// The chips and the sound of a cut.
class CuttingEffectController : public MMOSingleton<CuttingEffectController> {
public:
    // Does nothing without a blade.
    void PlayAudioAndEffect(AllEnum::MatType matType, AllEnum::CuttingMatAudioType audioType,
                            const SceneObject* blade);
    void StopAudioAndEffect();

    // The effects of wood, stone, metal and gem, and their parent.
    std::array<Ref<SceneObject>, 4> effectList;
    Ref<SceneObject> EffectPool;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> curCuttingEffect;
};

// Gives the object the controller and its four effects.
void BuildCuttingEffects(SceneObject& object);

}  // namespace spinwright

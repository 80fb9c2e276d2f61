/*
 * Plays what a gyro shows and sounds like in a fight. The first frame sets up a pool of collision
 * sparks, and a hit on a gyro then borrows a burst from it. Death enables the animators that the
 * parts carry switched off and fires their trigger.
 */
#include "making/gyro/gyro_effect.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "framework/constants/assets_name.h"
#include "framework/constants/names.h"
#include "framework/resources/object_pool.h"
#include "framework/shell/audio_manager.h"
#include "making/gyro/tuning.h"
#include "platform/log.h"

namespace spinwright {
namespace {

constexpr const char* kSparkPool = "gyroCollisionPool";
constexpr float kSparkSeconds = 2;

}  // namespace

void GyroEffect::OnFirstFrame() {
    ObjectPoolManager::Instance().CreatePool<GyroCollisionPool>(kSparkPool)->Prefab = pengzhuangPrefab;
}

void GyroEffect::PlayCollisionAudio() const {
    using namespace AssetsName::AudioName;
    constexpr std::array kRings{GYRO_COLLIDE_CLIP_1, GYRO_COLLIDE_CLIP_2, GYRO_COLLIDE_CLIP_3,
                                GYRO_COLLIDE_CLIP_4};
    AudioManager::Instance().PlayClipAudio(GYRO_COLLIDE_ADD_CLIP);
    // One hit sounds two clips, the fixed one and one of these four, so the index has to stay
    // within 0 to 3.
    AudioManager::Instance().PlayClipAudio(kRings[Random::Range(0, 4)]);
}

void GyroEffect::PlayCollisionEffect(const SceneObject& targetTran) const {
    if (targetTran.Tag() != GameTags::GAME_CONTROLLER) return;
    SceneObject* sparks =
        ObjectPoolManager::Instance().GetObject(kSparkPool, targetTran.Position(), kSparkSeconds);
    if (sparks) PlayParticles(*sparks);
}

void GyroEffect::PlayDeathEffect() {
    // The exchange returns the old flag while setting it, so the first call goes on and later ones
    // stop here.
    if (std::exchange(isPlay, true)) return;
    const auto deathAnimator = Object().GetAllInTree<Animator>();
    if (std::ssize(deathAnimator) < Utility::GyroUtility::GYRO_COM_COUNT) {
        Log::Info("陀螺组件丢失");
        return;
    }
    for (Animator* part : deathAnimator) {
        part->SetEnabled(true);
        // The material goes on before the trigger, because the part's handler copies whatever the
        // renderer holds at that time.
        part->Object().Require<MeshRenderer>().material = deathMaterial;
        part->SetTrigger("rongjie");
    }
    Instantiate(deathPrefab, {.parent = &Object()});
}

void GyroEffect::SetMopEffect(AllEnum::GyroType type) const {
    TuoweiGo->SetActive(type != AllEnum::GyroType::Null);
    if (type == AllEnum::GyroType::Player) MopRenderer->material = MopEffect[0];
    if (type == AllEnum::GyroType::Enemy) MopRenderer->material = MopEffect[1];
}

}  // namespace spinwright

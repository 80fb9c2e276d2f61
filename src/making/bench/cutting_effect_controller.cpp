/*
 * Builds the particle effects of a cut, one for each material, and plays the right one with its
 * sound at the blade's tip. The effects are put together once, mostly from a chip preset and a
 * dust preset that each material's builder colours and adjusts. Starting a cut picks the effect by
 * material and keeps it as the current one. While there is a current one, each frame brings the
 * effects' common parent to the tip, and stopping the cut clears it. The sound goes through the
 * audio manager, by a clip path made from material and level.
 */
#include "making/bench/cutting_effect_controller.h"

#include "art/materials/effects.h"
#include "engine/scene/template.h"
#include "framework/shell/audio_manager.h"
#include "making/bench/cut_controller.h"

namespace spinwright {
namespace {

using AllEnum::CuttingMatAudioType;
using AllEnum::MatType;
using art::Speck;

// Stone and gem share the rock clips. The clip's number is one above the level's value, so value 0
// on wood gives Audio/Clip/cut_wood01.
std::string ClipOf(MatType material, CuttingMatAudioType level) {
    const char* sound = material == MatType::wood ? "wood" : material == MatType::metal ? "metal" : "rock";
    return fmt::format("Audio/Clip/cut_{}0{}", sound, static_cast<int>(level) + 1);
}

// Each call adds one more emitter child, so an effect is a stack of layers that PlayParticles and
// StopParticles handle through their parent.
void Emit(SceneObject& effect, Speck speck, const ParticleSettings& settings) {
    effect.AddChild("Emitter").Add<ParticleEmitter>(settings, art::MaterialOf(speck));
}

// Thrown out to the left, away from the tip and the block, and a little towards the player. Mostly towards
// the player, they would seem to hang round the tip, where the player has to see the blade meet the design;
// they also fade in only once clear of it.
constexpr Vec3 kAwayFromTip{-0.85f, 0.35f, -0.4f};

// The settings are returned by value, so a builder can change its copy, as the sparks and glints
// do, without touching the other materials.
ParticleSettings Chips(float rate, Vec2 size, Color color, Color other_color) {
    return {.rate = rate,
            .burst = 6,
            .lifetime = {0.5f, 0.9f},
            .speed = {0.9f, 2.1f},
            .size = size,
            .spin = {-600, 600},
            .color = color,
            .other_color = other_color,
            .half_extent = {0.005f, 0.02f, 0.02f},
            .direction = kAwayFromTip,
            .spread = 30,
            .gravity = {0, -3.6f, 0},
            .drag = 1.4f,
            .fade_in = 0.1f,
            .fade_out = 0.25f};
}

ParticleSettings Dust(float rate, Color color) {
    return {.rate = rate,
            .lifetime = {0.5f, 1.1f},
            .speed = {0.5f, 1.0f},
            .size = {0.06f, 0.13f},
            .color = color,
            .direction = kAwayFromTip,
            .spread = 35,
            .gravity = {0, -0.25f, 0},
            .drag = 2,
            .end_size = 2.4f,
            .fade_in = 0.3f,
            .fade_out = 0.6f};
}

void BuildWoodEffect(SceneObject& effect) {
    Emit(effect, Speck::Dust, Dust(18, Color::Hex(0xe8c590, 0.22f)));
    Emit(effect, Speck::Shaving, Chips(70, {0.03f, 0.07f}, Color::Hex(0xf8e2b4), Color::Hex(0xc98f52)));
    Emit(effect, Speck::Shard, Chips(90, {0.008f, 0.018f}, Color::Hex(0xf3d49c), Color::Hex(0xb47a40)));
}

void BuildStoneEffect(SceneObject& effect) {
    Emit(effect, Speck::Dust, Dust(45, Color::Hex(0xd5d8da, 0.3f)));
    Emit(effect, Speck::Shard, Chips(110, {0.012f, 0.04f}, Color::Hex(0xd9dcdc), Color::Hex(0x6f787e)));
}

void BuildIronEffect(SceneObject& effect) {
    ParticleSettings sparks = Chips(220, {0.012f, 0.022f}, Color::Hex(0xfff3c4), Color::Hex(0xff8a28));
    sparks.lifetime = {0.2f, 0.6f};
    sparks.speed = {1.2f, 3.2f};
    sparks.stretch = 0.05f;
    Emit(effect, Speck::Ember, sparks);
    Emit(effect, Speck::Shaving, Chips(18, {0.02f, 0.04f}, Color::Hex(0xe6edf2), Color::Hex(0x93a0aa)));
    // A small glow where steel meets steel; a large one would hide the tip.
    Emit(effect, Speck::Ember,
         {.rate = 30,
          .lifetime = Vec2(0.1f),
          .speed = Vec2(0),
          .size = {0.04f, 0.07f},
          .color = Color::Hex(0xffb050, 0.5f)});
}

void BuildGlassEffect(SceneObject& effect) {
    Emit(effect, Speck::Dust, Dust(14, Color::Hex(0xbfeaff, 0.2f)));
    Emit(effect, Speck::Shard,
         Chips(70, {0.012f, 0.035f}, Color::Hex(0xf0fdff, 0.9f), Color::Hex(0x8fdcff, 0.7f)));
    // Glints start from the chip preset but fall at 1 instead of 3.6 and have about twice the
    // drag, so they hang in the air while the shards drop.
    ParticleSettings glints = Chips(40, {0.06f, 0.15f}, kWhite, Color::Hex(0xb8c4ff));
    glints.spin = Vec2(0);
    glints.gravity = {0, -1, 0};
    glints.drag = 3;
    glints.fade_out = 0.7f;
    Emit(effect, Speck::Glint, glints);
}

}  // namespace

void CuttingEffectController::OnFirstFrame() {
    for (const auto material : {MatType::wood, MatType::metal, MatType::stone, MatType::gem}) {
        for (const auto level : AllEnum::EnumUtils::GetEnumValues<CuttingMatAudioType>()) {
            // Going through ClipOf here as well keeps the preloaded paths the same as those played
            // later.
            AudioManager::Instance().PreloadAudio(ClipOf(material, level));
        }
    }
}

// The effects follow the blade's tip without being its children: a blade may be hidden or stretched at any
// time.
void CuttingEffectController::OnFrame() {
    // This test comes first because CurrentCutObj() fetches blade 1 when there is none, which must
    // not happen merely because a frame has passed while nothing is being cut.
    if (!curCuttingEffect) return;
    if (const SceneObject* blade = CutController::Instance().CurrentCutObj()) {
        EffectPool->SetPosition(blade->Child("head").Position());
    }
}

void CuttingEffectController::PlayAudioAndEffect(MatType matType, CuttingMatAudioType audioType,
                                                 const SceneObject* blade) {
    if (!blade) return;
    // The pool moves before the particles start, or the first burst would appear where the
    // previous cut ended.
    EffectPool->SetPosition(blade->Child("head").Position());
    // The material's numeric value is the index into the list; a value past the fourth entry
    // throws.
    curCuttingEffect = effectList.at(static_cast<std::size_t>(matType));
    PlayParticles(*curCuttingEffect);
    AudioManager::Instance().PlayCuttingAudio(ClipOf(matType, audioType));
}

void CuttingEffectController::StopAudioAndEffect() {
    AudioManager::Instance().StopNormalAudio();
    // Clearing the current effect also ends the following in OnFrame, and makes a repeated stop
    // harmless to the particles.
    if (const auto effect = std::exchange(curCuttingEffect, nullptr)) StopParticles(*effect);
}

void BuildCuttingEffects(SceneObject& object) {
    auto& controller = object.Add<CuttingEffectController>();
    SceneObject& pool = object.AddChild("EffectPool");
    controller.EffectPool = pool;
    // The order has to match the numeric values of MatType, since playing looks an effect up by
    // that number.
    controller.effectList = {Build("Wood", &pool, BuildWoodEffect), Build("Stone", &pool, BuildStoneEffect),
                             Build("Iron", &pool, BuildIronEffect), Build("Glass", &pool, BuildGlassEffect)};
}

}  // namespace spinwright

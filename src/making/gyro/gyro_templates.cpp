/*
 * Describes in code the objects that gyros are made of and registers each under a path. A gyro is
 * a root with the fighting components and an empty child for the body; the parts are separate
 * templates that are put under that child when a gyro is stacked. The parts also hold the far end
 * of the death effect: their animator answers the trigger by melting the part. Registration has to
 * come before the first gyro is built, since building takes the templates for granted.
 */
#include "making/gyro/gyro_templates.h"

#include "art/materials/effects.h"
#include "art/materials/skins.h"
#include "art/models/motion.h"
#include "art/models/shapes.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "framework/constants/assets_name.h"
#include "framework/constants/assets_path.h"
#include "framework/constants/names.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/game_data.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_effect.h"
#include "making/gyro/gyro_info.h"
#include "making/gyro/side_colors.h"
#include "making/gyro/tuning.h"

namespace spinwright {
namespace {

using AllEnum::RarityType;
using art::Speck;

constexpr float kMeltSeconds = 1.8f;
constexpr Color kFlame = Color::Hex(0xff7a24);

// It plays whenever it is enabled.
AudioSource& AddSound(SceneObject& object, const char* clip, float volume) {
    auto& sound = object.Add<AudioSource>();
    sound.clip = ResManager::Instance().GetRes<AudioClip>(clip);
    sound.play_on_enable = true;
    // The effect volume is read once, when the object is built: a setting of 0.5 turns the hum's
    // 0.35 into 0.175.
    sound.SetVolume(volume * GameData::EffectValue());
    return sound;
}

void Melt(SceneObject& part) {
    // The washer is a child with its own material, which the melt does not touch, so it would stay
    // behind whole.
    if (SceneObject* washer = part.Find(kWasherName)) washer->SetActive(false);
    auto& surface = part.Require<MeshRenderer>().material;
    // The parts of a dying gyro are given one shared material, so each melts a copy of its own.
    // The reference puts that copy on the renderer, and the callback captures the pointer by
    // value, which keeps the material alive while it runs.
    surface = surface->Copy();
    Animate::Progress(part, kMeltSeconds, [surface](float t) {
        art::SetMelt(*surface, t);
    }).SetEase(Ease::Linear);
}

void BuildPart(SceneObject& part) {
    part.SetTag(GameTags::GYRO_COM);
    AddTurnedPart(part).rotate_speed = 700;
    // Off until the gyro dies; the death effect enables it and then sets this trigger. The handler
    // refers to the part it sits on.
    part.Add<Animator>().On("rongjie", [&part] { Melt(part); }).SetEnabled(false);
}

void BuildCollision(SceneObject& collision) {
    art::AddSparkBurst(collision).Object().SetLocalPosition({0, 0.5f, 0});
    // One particle with no speed: a glint 3 across that stands still and is gone after 0.18
    // seconds.
    const ParticleSettings flash{.burst = 1,
                                 .lifetime = Vec2(0.18f),
                                 .speed = Vec2(0),
                                 .size = Vec2(3),
                                 .color = Color::Hex(0xffe2a0),
                                 .fade_out = 0.9f};
    collision.AddChild("Flash", {0, 0.5f, 0}).Add<ParticleEmitter>(flash, art::MaterialOf(Speck::Glint));
}

void BuildDeath(SceneObject& death) {
    // The upper lifetime follows the melt time: 1.8 + 0.4 = 2.2 seconds, so some embers can still
    // glow just after the parts have melted.
    const ParticleSettings embers{.burst = 70,
                                  .play_on_enable = true,
                                  .lifetime = {0.8f, kMeltSeconds + 0.4f},
                                  .speed = {0.4f, 2.2f},
                                  .size = {0.07f, 0.18f},
                                  .color = Color::Hex(0xffe08a),
                                  .other_color = kFlame,
                                  .half_extent = Vec3(0.35f),
                                  .gravity = {0, 1.2f, 0},
                                  .drag = 1.5f,
                                  .end_size = 0.3f};
    const ParticleSettings smoke{.burst = 12,
                                 .play_on_enable = true,
                                 .lifetime = {1.2f, 2.2f},
                                 .speed = {0.2f, 0.7f},
                                 .size = {0.5f, 0.9f},
                                 .color = Color::Hex(0x8a8078, 0.3f),
                                 .half_extent = Vec3(0.3f),
                                 .spread = 60,
                                 .end_size = 2,
                                 .fade_in = 0.3f,
                                 .fade_out = 0.7f};
    death.AddChild("Smoke", {0, 0.4f, 0}).Add<ParticleEmitter>(smoke, art::MaterialOf(Speck::Dust));
    death.AddChild("Embers", {0, 0.4f, 0}).Add<ParticleEmitter>(embers, art::MaterialOf(Speck::Ember));
    AddSound(death, AssetsName::AudioName::GYRO_DEAD_CLIP, 0.8f);
}

// Everything that fights starts switched off; the factory switches it on for a battle.
void BuildGyro(SceneObject& gyro) {
    gyro.SetTag(GameTags::GAME_CONTROLLER);
    gyro.Add<GyroInfo>();
    // The child's name matters: stacking and part lookup both find the body by it.
    gyro.Add<GyroController>(gyro.AddChild("Gyro").Add<GyroUnit>()).SetEnabled(false);
    gyro.Add<CapsuleCollider>().SetEnabled(false);
    auto& hum = AddSound(gyro, AssetsName::AudioName::GYRO_RUNING_CLIP, 0.35f);
    hum.loop = true;
    hum.SetEnabled(false);

    auto& effect = gyro.Add<GyroEffect>();
    effect.SetEnabled(false);
    effect.pengzhuangPrefab = {"pengzhuang", BuildCollision};
    effect.deathPrefab = {"death", BuildDeath};
    effect.deathMaterial = art::SkinMaterial({.kind = "stone",
                                              .base = Color::Hex(0x3a2a24),
                                              .accent = kFlame,
                                              .scale = 1.6f,
                                              .contrast = 1,
                                              .gloss = 0.2f});
    effect.MopEffect = {art::TrailMaterial(kPlayerColor), art::TrailMaterial(kEnemyColor)};
    effect.TuoweiGo = gyro.AddChild("tuowei", {0, 0.25f, 0});
    effect.MopRenderer = effect.TuoweiGo->Add<TrailRenderer>(effect.MopEffect[0]);
    effect.MopRenderer->width = 0.5f;
    // Hidden until a side is set, so the player's material above is only a starting value.
    effect.TuoweiGo->SetActive(false);
}

// The rarer the skin, the finer the turning: a billet, a bead, a jar and a finial. Each is about 1 wide.
art::Outline GradeOutline(RarityType rarity) {
    // Points run from bottom to top as distance from the axis and height. Each outline starts and
    // ends at distance 0, which closes the turned shape at both ends. The S outline, for example,
    // reaches from -0.52 to 0.56, 1.08 in all, and stands 0.54 high once the model is halved.
    switch (rarity) {
        case RarityType::Grade_B:
            return art::Smooth({{0, -0.42f},
                                {0.27f, -0.42f},
                                {0.27f, -0.42f},
                                {0.44f, -0.25f},
                                {0.5f, 0},
                                {0.44f, 0.25f},
                                {0.27f, 0.42f},
                                {0.27f, 0.42f},
                                {0, 0.42f}});
        case RarityType::Grade_A:
            return art::Smooth({{0, -0.47f},
                                {0.26f, -0.47f},
                                {0.26f, -0.47f},
                                {0.42f, -0.24f},
                                {0.5f, 0.06f},
                                {0.38f, 0.28f},
                                {0.21f, 0.36f},
                                {0.21f, 0.36f},
                                {0.29f, 0.47f},
                                {0.29f, 0.47f},
                                {0, 0.47f}});
        case RarityType::Grade_S:
            return art::Smooth({{0, -0.52f},
                                {0.33f, -0.52f},
                                {0.33f, -0.52f},
                                {0.2f, -0.39f},
                                {0.2f, -0.39f},
                                {0.43f, -0.27f},
                                {0.5f, -0.06f},
                                {0.38f, 0.17f},
                                {0.12f, 0.36f},
                                {0, 0.56f}});
        // Grade C has no case of its own and takes this plain outline, 0.92 wide.
        default:
            return {{0, -0.36f},    {0.42f, -0.36f}, {0.46f, -0.32f},
                    {0.46f, 0.32f}, {0.42f, 0.36f},  {0, 0.36f}};
    }
}

void BuildGradeModel(SceneObject& model, RarityType rarity) {
    model.SetLocalScale(0.5f);
    model.Add<MeshRenderer>(std::make_shared<Mesh>(art::Lathe(GradeOutline(rarity), 28)),
                            art::SkinMaterial({}));
    model.Add<art::Spin>(30);
}

}  // namespace

std::string PartTemplatePath(int index) {
    // Indices count from 0 but the names from 1, so index 0 gives gyro_com1. Part lookup spells
    // the same name out again, so the two have to change together.
    return fmt::format("{}/gyro_com{}", AssetsPath::ResPath::GYRO_COM_RES, index + 1);
}

std::string GradeModelPath(RarityType rarity) {
    const int grade = static_cast<int>(rarity);
    // A value outside 1 to 4 gives a path that ends in the slash, under which no template is
    // registered here.
    const bool known = grade >= 1 && grade <= 4;
    return fmt::format("{}/{}", AssetsPath::ResPath::GYRO_SKIN_MODEL_RES,
                       known ? fmt::format("lv{}", grade) : "");
}

GenerateGyro& AddTurnedPart(SceneObject& object) {
    object.Add<MeshRenderer>(nullptr, art::SkinMaterial({}));
    auto& part = object.Add<GenerateGyro>();
    // Washers take over this number, so that they are as round as the part below them.
    part.details = 48;
    part.Height = 0.01f;
    return part;
}

void RegisterGyroTemplates() {
    RegisterTemplate(kGyroTemplatePath, BuildGyro);
    for (int index = 0; index < Utility::GyroUtility::GYRO_COM_COUNT; ++index) {
        RegisterTemplate(PartTemplatePath(index), BuildPart);
    }
    for (const auto rarity :
         {RarityType::Grade_C, RarityType::Grade_B, RarityType::Grade_A, RarityType::Grade_S}) {
        // The rarity is captured by value, since the builder can run after this loop has ended.
        RegisterTemplate(GradeModelPath(rarity),
                         [rarity](SceneObject& model) { BuildGradeModel(model, rarity); });
    }
}

}  // namespace spinwright

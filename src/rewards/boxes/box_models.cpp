/*
 * Builds the treasure box models, with their motion, effects and tap target, and puts a turning
 * copy in a widget's slot. The chest's looks come from its joinery, and a BoxInfo on the root
 * holds the handles to the glow, the boom, the animator and the countdown text. Its "rotate" and
 * "boom" triggers lead to the fidgeting and the bursting here, which both move the body and so
 * must stop each other first.
 */
#include "rewards/boxes/box_models.h"

#include "art/kit/parts.h"
#include "art/materials/effects.h"
#include "art/models/motion.h"
#include "art/theme.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "framework/constants/names.h"
#include "framework/tools/common_tool.h"
#include "rewards/boxes/box_info.h"
#include "rewards/boxes/chests.h"

namespace spinwright {
namespace {

using AllEnum::TreasureBoxType;

// How long a box strains before its lid gives, in step with the knock in its sound.
constexpr float kStrainSeconds = 0.42f;

// Hops and rocks, then rests, over and over.
void Fidget(SceneObject& body) {
    // Both motions here loop or run on the same body, so an older one left alive would write its
    // pose in turn with the new one.
    Animate::KillAllOf(body);
    Animate::Progress(
        body, 1.7f,
        [&body](float t) {
            // The hop takes the first 0.4 of the 1.7 second loop: it peaks at t = 0.2, lands at
            // 0.68 seconds, and the clamp then holds it at zero for the rest.
            const float hop = std::sin(kPi * Clamp01(t / 0.4f));
            body.SetLocalPosition({0, 0.07f * hop, 0});
            // The rocking is scaled by the hop, so it dies out on landing. The slower turn runs
            // through one whole sine wave, which ends where it began, so the loop closes without a
            // jerk.
            body.SetLocalEuler({0, 14 * std::sin(2 * kPi * t), 7 * hop * std::sin(10 * kPi * t)});
        })
        .SetEase(Ease::Linear)
        .SetLoops(Animation::kForever);
}

void Burst(SceneObject& body, SceneObject& effect) {
    Animate::KillAllOf(body);
    // The burst animates turn and scale but not position, so a box caught in the middle of a hop
    // would otherwise stay in the air.
    body.SetLocalPosition(Vec3(0));
    Animate::Progress(body, kStrainSeconds,
                      [&body](float t) {
                          // The shaking grows with t and ends upright, as sin(9π) is zero, while
                          // the body is squashed to 0.8 of its height and widened to 1.18.
                          body.SetLocalEuler({0, 0, 9 * std::sin(9 * kPi * t) * t});
                          body.SetLocalScale(Lerp(Vec3(1), Vec3(1.18f, 0.8f, 1.18f), t));
                      })
        .SetEase(Ease::Linear)
        .OnComplete([&body, &effect] {
            // Chained to the end of the strain, so that the swelling, the lid and the particles
            // all start together. The lid is turned by its hinge, which must be a direct child of
            // the body with this name.
            Animate::Scale(body, 1.15f, 0.6f).SetEase(Ease::OutElastic);
            Animate::LocalRotate(body.Child("Hinge"), FromEuler({80, 0, 0}), 0.25f).SetEase(Ease::OutBack);
            PlayParticles(effect);
        });
}

SceneObject& AddGlow(SceneObject& box, Color color) {
    // The glow hangs on the box and not on the chest's body, so it stays still while the body hops
    // or spins.
    SceneObject& glow =
        art::Model().Halo({0, 0.28f, 0}, 0.8f, color.WithAlpha(0.85f)).Place(box, "RotateEffect");
    ParticleEmitter& glints = art::AddGlints(glow, {0.36f, 0.26f, 0.3f});
    glints.Object().SetLocalPosition({0, 0.34f, 0});
    glints.settings.rate = 10;
    return glow;
}

SceneObject& AddBoom(SceneObject& box, Color color) {
    // Placed a little above the rim and in front of the chest, where the opening lid does not
    // cover it.
    SceneObject& boom = box.AddChild("BoomEffect", {0, Chest::kRim + 0.1f, -0.3f});
    art::AddSparkBurst(boom, 1.1f);
    const ParticleSettings flash{.burst = 2,
                                 .lifetime = {0.7f, 1.1f},
                                 .speed = Vec2(0),
                                 .size = {1.4f, 1.8f},
                                 .spin = {-50, 50},
                                 .color = Lerp(color, kWhite, 0.4f).WithAlpha(0.6f),
                                 .end_size = 2,
                                 .fade_out = 0.7f};
    const ParticleSettings fountain{.rate = 45,
                                    .burst = 24,
                                    .lifetime = {0.6f, 1.1f},
                                    .speed = {1.4f, 3},
                                    .size = {0.14f, 0.32f},
                                    .color = theme::kGold,
                                    .other_color = color,
                                    .half_extent = {0.18f, 0, 0.05f},
                                    .spread = 32,
                                    .gravity = {0, -3.5f, 0}};
    // Two children, since each emitter has settings of its own: a few large, slow flashes, and a
    // stream of small glints under gravity.
    boom.AddChild("Flash").Add<ParticleEmitter>(flash, art::MaterialOf(art::Speck::Glint));
    boom.AddChild("Fountain").Add<ParticleEmitter>(fountain, art::MaterialOf(art::Speck::Glint));
    return boom;
}

void BuildBox(SceneObject& box, TreasureBoxType kind) {
    // On the hub's shelf a chest is a few dozen pixels wide, where its knobs, handles and rings need no more
    // than a few points around, and its straps and arches keep theirs.
    Chest chest = ChestOf(kind);
    {
        // Lives just for this block, so the first chest is made in full detail and the second, of
        // the same kind, with the coarser shapes.
        const art::CoarserShapes small(0.4f, 0.5f);
        Chest coarser = ChestOf(kind);
        chest.body.StandIn(90, std::move(coarser.body));
        chest.lid.StandIn(90, std::move(coarser.lid));
    }
    SceneObject& body = chest.body.Place(box, "Box_1");
    // The hinge sits on the rear top edge and the lid is moved back by the same half depth: 0.19 -
    // 0.19 = 0, so it lies centred when shut but swings about that edge when the hinge turns.
    chest.lid.Place(body.AddChild("Hinge", {0, Chest::kRim, Chest::kDepth / 2}), "Lid",
                    {.at = {0, 0, -Chest::kDepth / 2}});

    // The shelf checks the tag on the object its ray hits and takes the BoxInfo from that same
    // object, so tag, collider and BoxInfo must stay together on the root.
    box.SetTag(GameTags::Treasure_Box);
    // It takes in the countdown too, which makes a fair target of a small box.
    box.Add<BoxCollider>(Vec3(0.76f, 0.9f, 0.5f), Vec3(0, 0.4f, 0));

    const Color light = kind == TreasureBoxType::Common ? theme::kGold : CommonTool::GetColorByRarity(kind);
    auto& info = box.Add<BoxInfo>();
    info.RotateEffect = AddGlow(box, light);
    SceneObject& boom = AddBoom(box, light);
    info.BoomEffect = boom;
    // The trigger names must match those that BoxInfo sends. Both handlers hold references to
    // children of this box, so they must not be used after it is gone.
    info._anim = body.Add<Animator>().On("rotate", [&body] { Fidget(body); }).On("boom", [&body, &boom] {
        Burst(body, boom);
    });
    info.timeMesh = box.AddChild("Time", {0, 0.74f, -0.1f})
                        .Add<ui::Text3D>("", 0.19f, theme::kNumber.Sized(48).Outlined(theme::kInk));
}

}  // namespace

Template BoxTemplate(TreasureBoxType kind) {
    // The kind is copied into the builder, which runs at each instantiation, after this call has
    // returned.
    return {"Box" + NameOf(kind), [kind](SceneObject& box) { BuildBox(box, kind); }};
}

SceneObject& ShowBoxModel(SceneObject& slot, TreasureBoxType kind, float spin) {
    SceneObject& box = Instantiate(BoxTemplate(kind), {.parent = &slot});
    const auto& info = box.Require<BoxInfo>();
    // The fidget sets the turn of the same "Box_1" that spins below, so the two would fight over
    // it. No timer is started on this copy, which leaves the glow as it was built.
    info._anim->SetEnabled(false);
    info.BoomEffect->SetActive(false);
    info.timeMesh->Object().SetActive(false);
    // The copy carries the treasure box tag too, so its collider could otherwise answer a tap
    // meant for the shelf.
    box.Require<BoxCollider>().SetEnabled(false);
    // Only the chest turns, front first: a widget would cut its halo off at the turned card's bounds.
    SceneObject& chest = box.Child("Box_1");
    chest.SetLocalEuler({0, -40, 0});
    chest.Add<art::Spin>(spin);
    ui::ShowModel(slot, box, 18);
    return box;
}

}  // namespace spinwright

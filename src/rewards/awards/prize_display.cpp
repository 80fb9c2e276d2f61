/*
 * Supplies the decoration shared by screens that present a prize: a background chosen by rarity,
 * turning rays and a burst of stars. The two Add functions attach to the builder they are given.
 */
#include "rewards/awards/prize_display.h"

#include "art/materials/effects.h"
#include "engine/animation/animation.h"
#include "engine/render/texture.h"
#include "framework/constants/assets_path.h"
#include "framework/resources/res_manager.h"

namespace spinwright {

std::shared_ptr<Sprite> GetBgIconByRarity(AllEnum::RarityType rarity) {
    // Sprites are named after the enum's numbers, so renumbering the grades would change the
    // pictures. A rarity outside Grade_B to Grade_S gets picture 1.
    const bool has_own = rarity >= AllEnum::RarityType::Grade_B && rarity <= AllEnum::RarityType::Grade_S;
    return ResManager::Instance().GetRes<Sprite>(AssetsPath::ResPath::SHOP_GRID_BG_PATH,
                                                 std::to_string(has_own ? static_cast<int>(rarity) : 1));
}

ui::Image& AddRays(const ui::Builder& parent, const ui::Place& place, Color color) {
    ui::Image& rays = parent.Icon("Rays", "Sprite/Common/rays", place);
    rays.SetColor(color);
    // A full turn ends where it began, and linear easing keeps the speed even, so the endless loop
    // shows no seam.
    Animate::Turn(rays.Object(), kForward, -360, 30).SetEase(Ease::Linear).SetLoops(Animation::kForever);
    return rays;
}

void AddStarBurst(const ui::Builder& parent, float reach) {
    const ParticleSettings stars{.rate = 5,
                                 .burst = 46,
                                 .play_on_enable = true,
                                 .lifetime = {0.9f, 1.8f},
                                 .speed = {0.9f, 2.4f},
                                 .size = {0.08f, 0.24f},
                                 .spin = {-90, 90},
                                 .color = theme::kGold,
                                 .other_color = theme::kPaper,
                                 .gravity = {0, -0.35f, 0},
                                 .drag = 1.8f,
                                 .end_size = 0.5f,
                                 .follow_emitter = true};
    SceneObject& burst = parent.Object().AddChild("Stars");
    burst.SetLayer(kUiLayer);
    // One unit in the burst's own space becomes `reach` units of the parent, so the same settings
    // serve a small card and a large one.
    burst.SetLocalScale(reach);
    burst.Add<ParticleEmitter>(stars, art::MaterialOf(art::Speck::Glint));
}

}  // namespace spinwright

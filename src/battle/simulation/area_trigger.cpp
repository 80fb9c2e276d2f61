/*
 * Announces a gyro that touches the arena's edge, then flings it outwards and names it in a toast.
 */
#include "battle/simulation/area_trigger.h"

#include "engine/animation/animation.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"

namespace spinwright {

void AreaTrigger::OnTriggerEnter(SceneObject& other) {
    if (other.Tag() != GameTags::GAME_CONTROLLER) return;
    // Sent before the move, so that FightState can take the gyro out of the simulation first.
    EventCenter::Broadcast(EventCode::OUT_BATTLE_PLACE, Ref(other));

    const Vec3 edge{other.Position().x, deathHeight, other.Position().z};
    other.SetPosition(edge);
    const Vec3 inwards = Normalized(battleCenter->Position() - edge);
    // Halfway between sideways and outwards: inwards (1, 0, 0) gives about (-0.7, 0, 0.7).
    const Vec3 away = Normalized(Normalized(glm::cross(inwards, kUp)) - inwards);
    Animate::Move(other, edge + 8.0f * (away + kUp), 3);
    DialogControl::Instance().CreateToast(fmt::format("陀螺{0}掉出了场地", other.Name()));
}

}  // namespace spinwright

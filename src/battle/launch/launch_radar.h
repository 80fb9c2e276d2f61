#pragma once

#include <array>

#include "art/kit/builder.h"
#include "battle/launch/launch_buff.h"
#include "making/widgets/radar_controller.h"

namespace spinwright {

// The marker on one corner of the launch radar.
class AttributePoint : public Component {
public:
    AllEnum::BattleAttribute Type = AllEnum::BattleAttribute::Attack;
};

// The hexagon that appears around a press and follows the drag from there.
class LaunchRadar {
public:
    // Adds the widgets to a full-screen object.
    void Build(const ui::Builder& screen);

    // Centres the hexagon on the pointer.
    void Begin();
    // For each frame of the drag: the buff, on the frames when it is due to be worked out anew.
    std::optional<GyroAttribute> Follow();

    Ref<RadarController> Radar;

private:
    GyroAttribute GetSumAttribute() const;
    void ChangeColor(std::optional<AllEnum::BattleAttribute> nearest) const;

    Ref<SceneObject> TipRadar;
    std::array<Ref<AttributePoint>, 6> pointList;
    Vec2 orignClick{0};
    float timer = 0;
};

}  // namespace spinwright

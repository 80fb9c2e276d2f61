#include "battle/launch/launch_buff.h"

namespace spinwright::LaunchBuff {

using AllEnum::BattleAttribute;

std::array<Vec2, 6> GetRegulaHexagonalRowVertices(Vec2 center, float radius) {
    const float x = 0.8660254f * radius, y = 0.5f * radius;
    std::array<Vec2, 6> corners{{{0, radius}, {x, y}, {x, -y}, {0, -radius}, {-x, -y}, {-x, y}}};
    for (Vec2& corner : corners) corner += center;
    return corners;
}

Allotment Allot(Vec2 drag) {
    if (glm::length(drag) <= centerDistance) return {};

    GyroAttribute buff;
    BattleAttribute nearest = BattleAttribute::Attack;
    float nearDistance = outerRadius;
    int pool = 0;
    for (int index = 0; const Vec2 corner : GetRegulaHexagonalRowVertices(Vec2(0), outerRadius)) {
        const auto type = static_cast<BattleAttribute>(index++);
        const float distance = glm::distance(drag, corner);
        if (distance < nearDistance) {
            nearDistance = distance;
            nearest = type;
        }
        // A corner keeps its whole share only at exactly the radius from the pointer.
        const int given_up =
            std::abs(kEvenShare - static_cast<int>(std::round(distance / (outerRadius / kEvenShare))));
        ExtensionMethod::AddByType(buff, type, std::max(0, kEvenShare - given_up));
        pool += given_up;
    }
    ExtensionMethod::AddByType(buff, nearest, pool);

    // Far corners give up more than they have, and then the nearest takes all.
    if (buff[nearest] >= allotTotalAttribute || buff.GetTotals() > allotTotalAttribute) {
        buff = GyroAttribute();
        buff[nearest] = allotTotalAttribute;
    }
    return {buff, nearest};
}

}  // namespace spinwright::LaunchBuff

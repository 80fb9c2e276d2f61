/*
 * Draws the launch hexagon around a press and turns the drag into a buff. Build makes the widgets
 * once and fills the marker array that ChangeColor walks. Begin then fixes the press point and
 * clears the timer, and Follow measures the pointer against that point until the next Begin. The
 * sharing itself is left to LaunchBuff::Allot, whose result gives both the buff to return and the
 * corner to paint red.
 */
#include "battle/launch/launch_radar.h"

#include "engine/core/game_time.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace spinwright {
namespace {

constexpr float kRecomputeSeconds = 0.02f;
// The hexagon is measured in screen pixels and drawn in canvas units.
constexpr float kRadius = LaunchBuff::outerRadius * ui::CanvasScaler::kReferenceWidth / Screen::kWidth;
// What the radar widget keeps free for its labels.
constexpr float kLabelRoom = 42;

}  // namespace

void LaunchRadar::Build(const ui::Builder& screen) {
    const float side = 2 * (kRadius + kLabelRoom);
    const ui::Builder tip = screen.Group("TipRadar", ui::Sized(side, side));
    TipRadar = tip.Object();
    Radar = BuildRadar(tip, ui::Fill{});
    // The aim arrow has to show through, and the markers take the labels' usual place.
    Radar->web->SetAlpha(0.3f);
    Radar->radarImage->SetAlpha(0.3f);
    for (const auto& label : Radar->labels) {
        ui::Rect& corner = ui::Rect::Of(*label->Object().Parent());
        corner.SetAnchoredPosition(Normalized(corner.AnchoredPosition()) * 54.0f);
        label->SetStyle(theme::kOverScene);
    }
    for (int index = 0; const Vec2 corner : LaunchBuff::GetRegulaHexagonalRowVertices(Vec2(0), kRadius)) {
        auto& marker = tip.Box("Point", ui::Center(corner.x, corner.y, 20, 20),
                               ui::ShapeStyle::Flat(kWhite, ui::kRound));
        pointList[index] = marker.Object().Add<AttributePoint>();
        // The cast holds because the corners come in the enum's order; in another order the red
        // marker would stand for the wrong attribute.
        pointList[index]->Type = static_cast<AllEnum::BattleAttribute>(index);
        ++index;
    }
}

void LaunchRadar::Begin() {
    orignClick = Input::GetPointer().position;
    timer = 0;
    ui::Rect::Of(*TipRadar).SetAnchoredPosition(ui::Rect::Of(*TipRadar->Parent()).FromScreen(orignClick));
}

std::optional<GyroAttribute> LaunchRadar::Follow() {
    timer += GameTime::Delta();
    if (timer <= kRecomputeSeconds) return std::nullopt;
    // Subtracting, not zeroing, carries the surplus over: two frames of 0.016 s reach 0.032, one
    // result falls due and 0.012 stays for the next.
    timer -= kRecomputeSeconds;
    return GetSumAttribute();
}

GyroAttribute LaunchRadar::GetSumAttribute() const {
    const LaunchBuff::Allotment allotment = LaunchBuff::Allot(Input::GetPointer().position - orignClick);
    ChangeColor(allotment.nearest);
    return allotment.buff;
}

void LaunchRadar::ChangeColor(std::optional<AllEnum::BattleAttribute> nearest) const {
    // An empty nearest equals no Type, so even shares paint the markers white.
    for (const auto& point : pointList)
        point->Object().Require<ui::Shape>().SetColor(point->Type == nearest ? kRed : kWhite);
}

}  // namespace spinwright

/*
 * Draws six gyro attributes as a hexagon with a figure at each corner, and puts a durability bar
 * under it. BuildRadar creates the widgets and stores them in the controller; an update then
 * rewrites the polygon's weights and the label texts. Weights, labels and characters all follow
 * the order of one table of corners. The web and the outline build their own meshes, the outline
 * from the polygon's corners.
 */
#include "making/widgets/radar_controller.h"

#include "engine/ui/vertex_builder.h"
#include "platform/log.h"

namespace spinwright {
namespace {

using AllEnum::BattleAttribute;

struct Corner {
    BattleAttribute attribute;
    const char* character;
};

// A row's position is its corner's index: corner i lies i times 60 degrees counter-clockwise from
// the top, so Speed, at 2, is at the lower left.
constexpr std::array<Corner, 6> kCorners{{{BattleAttribute::Attack, "攻"},
                                          {BattleAttribute::Refinement, "精"},
                                          {BattleAttribute::Speed, "速"},
                                          {BattleAttribute::Balance, "衡"},
                                          {BattleAttribute::Quality, "重"},
                                          {BattleAttribute::Defence, "防"}}};
// The room that the labels take around the hexagon.
constexpr float kLabelRoom = 42;

// Seven significant digits hide float noise and drop trailing zeros: 12.50 gives 12.5, but
// 12345678 gives 1.234568E+07.
std::string Figure(float value) {
    return fmt::format("<color=#00ffff><b>{:.7G}</b></color>", value);
}

// The rings and spokes behind the polygon.
class RadarWeb final : public ui::Graphic {
public:
    void OnPopulateMesh(ui::VertexBuilder& mesh) override {
        const Vec2 size = GetRect().Size();
        // Half the shorter side is the radius, so the hexagon stays regular in an oblong area. The
        // minus before the sine makes the corners run counter-clockwise. Index 6 comes round to
        // corner 0, which lets the loops ask for i + 1 without a modulo.
        const auto corner = [radius = std::min(size.x, size.y) / 2](int index) {
            return Vec2(-std::sin(index * kPi / 3), std::cos(index * kPi / 3)) * radius;
        };
        const Color fill = theme::kInk.WithAlpha(0.7f * GetColor().a), faint = theme::kBrass.WithAlpha(0.25f);
        for (int i = 0; i < 6; ++i) {
            mesh.AddTriangle(mesh.AddVertex(Vec2(0), fill), mesh.AddVertex(corner(i), fill),
                             mesh.AddVertex(corner(i + 1), fill));
        }
        for (int i = 0; i < 6; ++i) {
            mesh.AddLine(Vec2(0), corner(i), 1.5f, faint);
            for (const float share : {0.33f, 0.66f})
                mesh.AddLine(corner(i) * share, corner(i + 1) * share, 1.5f, faint);
            mesh.AddLine(corner(i), corner(i + 1), 2, theme::kBrass.WithAlpha(0.8f));
        }
    }
};

// Strokes the polygon's edges. It keeps no shape of its own and reads the polygon's corners when
// its mesh is built.
class RadarOutline final : public ui::Graphic {
public:
    explicit RadarOutline(PolygonImage& polygon) : polygon_(polygon) {}

    void OnPopulateMesh(ui::VertexBuilder& mesh) override {
        for (int i = 0; i < 6; ++i)
            mesh.AddLine(polygon_->Corner(i), polygon_->Corner(i + 1), 2.5f, Color::Hex(0xa6f5df));
    }

private:
    Ref<PolygonImage> polygon_;
};

}  // namespace

void RadarController::UpdateRadar(const GyroAttribute& attribute) const {
    RadarAngleChangeAutoSum(attribute);
    RadarTextChangeIcon(attribute);
}

void RadarController::UpdateRadar(const std::optional<GyroAttribute>& attribute) const {
    if (attribute) return UpdateRadar(*attribute);
    Log::Error("传入的属性为空");
}

// Takes the largest value as full scale and a tenth of it as the floor. With 50 as the largest, a
// 20 gets the weight 0.4, and a 0 is raised to 5 and gets 0.1, so no corner collapses into the
// centre.
void RadarController::RadarAngleChangeAutoSum(const GyroAttribute& attribute) const {
    float largest = 0;
    for (const Corner& corner : kCorners) largest = std::max(largest, attribute[corner.attribute]);
    // With nothing above zero, any scale gives the smallest hexagon.
    if (largest == 0) largest = 1;
    RadarAngleChange(attribute, largest / 10, largest);
}

// std::clamp needs minValue to be no greater than maxValue, and maxValue must not be zero, since
// it is the divisor.
void RadarController::RadarAngleChange(const GyroAttribute& attribute, float minValue, float maxValue) const {
    auto& weights = radarImage->edgeWeights.Weights;
    weights.clear();
    for (const Corner& corner : kCorners) {
        weights.push_back(std::clamp(attribute[corner.attribute], minValue, maxValue) / maxValue);
    }
}

void RadarController::RadarTextChangeIcon(const GyroAttribute& attribute) const {
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        labels[i]->SetText(Figure(attribute[kCorners[i].attribute]));
        characters[i]->SetActive(true);
    }
}

void RadarController::RadarTextChange(const GyroAttribute& attribute) const {
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        labels[i]->SetText(
            fmt::format("{} \n {}", kCorners[i].character, Figure(attribute[kCorners[i].attribute])));
        // The label's text now holds the character, so the separate one would show it twice.
        characters[i]->SetActive(false);
    }
}

RadarController& BuildRadar(const ui::Builder& parent, const ui::Place& place) {
    const ui::Builder area = parent.Group("RadarControl", place);
    auto& radar = area.Add<RadarController>();
    const ui::Builder web = area.Group("Web", ui::Inset(kLabelRoom));
    radar.web = web.Add<RadarWeb>();
    radar.web->SetHitTarget(false);
    radar.radarImage = web.Group("Radar").Add<PolygonImage>();
    radar.radarImage->SetColor(theme::kJade.WithAlpha(0.68f));
    radar.radarImage->SetHitTarget(false);
    web.Group("Outline").Add<RadarOutline>(*radar.radarImage).SetHitTarget(false);

    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        // Anchors are shares of the web: corner 1 gets (0.07, 0.75), which meets the drawn corner
        // when the web is square. The position then pushes the label outwards.
        const Vec2 outwards(-std::sin(i * kPi / 3), std::cos(i * kPi / 3)), anchor = 0.5f + outwards * 0.5f;
        // Corners 0 and 3 are the top and the bottom, where character and figure stand side by
        // side; at the four others they are stacked and sit further out.
        const bool on_axis = i % 3 == 0;
        const ui::Place spot{
            .anchor_min = anchor, .anchor_max = anchor, .position = outwards * (on_axis ? 20.0f : 34.0f)};
        const ui::StackOptions snug{.gap = on_axis ? 6.0f : -4.0f};
        const ui::Builder corner = on_axis ? web.Row("Corner", spot, snug) : web.Column("Corner", spot, snug);
        radar.characters[i] = corner.Label("Name", kCorners[i].character, ui::Center, theme::kSmall);
        radar.labels[i] = corner.Label("Value", "", ui::Center, theme::kSmall);
    }
    // This writes to the labels and characters, so it must come after the loop that sets them.
    radar.UpdateRadar(GyroAttribute());
    return radar;
}

// The slider takes a share and the text the number itself: 85 gives 0.85 and "85".
void DurabilityBar::Show(float durability) const {
    slider->SetValue(durability / 100);
    value->SetText(fmt::format("{:.7G}", durability));
}

DurabilityBar BuildDurabilityBar(const ui::Builder& parent, const ui::Place& place) {
    const ui::Builder row = parent.Group("DurabilitySlider", place);
    row.Label("Name", "耐久", ui::Left(0, 0), theme::kSmall);
    const ui::Place between{.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .size = {-124, 22}};
    return {row.ProgressBar("Slider", between),
            row.Label("value", "0", ui::Right(0, 0), theme::kNumber.Sized(30))};
}

void AttributePanel::UpdateRadarInfo(const GyroAttribute& attribute, float durability) const {
    radar->UpdateRadar(attribute);
    bar.Show(durability);
}

AttributePanel BuildAttributePanel(const ui::Builder& area) {
    return {BuildRadar(area, ui::Fill{.bottom = 48}), BuildDurabilityBar(area, ui::BottomBand(0, 44, 8))};
}

}  // namespace spinwright

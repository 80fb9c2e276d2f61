#pragma once

#include "art/kit/builder.h"
#include "data/tables/gyro_attribute.h"
#include "framework/widgets/polygon_image.h"

namespace spinwright {

// The six attributes as a hexagon. Its corners run counter-clockwise from the top: attack, refinement, speed,
// balance, quality, defence.
class RadarController : public Component {
public:
    // The polygon, scaled to the largest value, and the values.
    void UpdateRadar(const GyroAttribute& attribute) const;
    // With none it logs an error and changes nothing.
    void UpdateRadar(const std::optional<GyroAttribute>& attribute) const;
    void RadarAngleChangeAutoSum(const GyroAttribute& attribute) const;
    void RadarAngleChange(const GyroAttribute& attribute, float minValue, float maxValue) const;
    // Labels with the value alone, and with the attribute's character above it.
    void RadarTextChangeIcon(const GyroAttribute& attribute) const;
    void RadarTextChange(const GyroAttribute& attribute) const;

    // The rings and spokes, whose opacity is that of the dark ground between them.
    Ref<ui::Graphic> web;
    Ref<PolygonImage> radarImage;
    // In the order of the corners.
    std::array<Ref<ui::Text>, 6> labels;
    // The fixed characters beside the labels, which RadarTextChange hides.
    std::array<Ref<ui::Text>, 6> characters;
};

// Adds the child "RadarControl", showing zeros. It fills its place, which should be about as wide as it is
// high, and 280 or more.
RadarController& BuildRadar(const ui::Builder& parent, const ui::Place& place);

// A durability from 0 to 100, as a bar and a figure.
struct DurabilityBar {
    void Show(float durability) const;

    Ref<ui::Slider> slider;
    Ref<ui::Text> value;
};

// Adds the child "DurabilitySlider", with "Slider" and "value" in it. It is about 44 high.
DurabilityBar BuildDurabilityBar(const ui::Builder& parent, const ui::Place& place);

// A radar over a durability bar.
struct AttributePanel {
    void UpdateRadarInfo(const GyroAttribute& attribute, float durability) const;

    Ref<RadarController> radar;
    DurabilityBar bar;
};

// Fills the builder's object, about 320 x 360, with the two.
AttributePanel BuildAttributePanel(const ui::Builder& area);

}  // namespace spinwright

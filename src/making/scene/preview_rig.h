#pragma once

#include <array>

#include "data/tables/rows.h"
#include "making/gyro/generate_gyro.h"

namespace spinwright {

// The selection screen's picks as three turning parts, one above the other on this object's origin.
class PreviewRig : public Component {
public:
    // Null outside the making scene.
    static PreviewRig* OfScene();

    // Hides the parts. Each shows again once it has a design.
    void Clear();
    void SetComSkinView(int part, const GyroSkinBaseInfo& skin);
    void SetComDesignView(int part, const GyroDesignBaseInfo& design);

private:
    void OnCreate() override;

    std::array<Ref<GenerateGyro>, 3> parts_;
};

}  // namespace spinwright

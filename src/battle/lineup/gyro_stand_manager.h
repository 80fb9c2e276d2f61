#pragma once

#include "battle/lineup/line_up.h"
#include "engine/render/material.h"
#include "framework/core/singleton.h"

namespace spinwright {

// The line-up's three stands in the market. Each has a top "Tai", a light "Effect" and the gyro's place
// "Point". While the stands screen is open it borrows the gyros and draws them over these points.
class GyroStandManager : public MMOSingleton<GyroStandManager> {
public:
    // A gyro's scale under its "Point".
    static constexpr float kGyroScale = 0.4f;

    // Puts the profile's line-up on the stands.
    void ShowLineUp();
    void RecycleAllGyro();

    // Lights one stand, in place of the one that was lit.
    void SelectStandEffect(const std::string& stand_name);
    void CloseSelectEffect();

    // Null, with an error, for a name that no stand has.
    SceneObject* GetStand(const std::string& stand_name) const;
    // Null for an empty stand.
    SceneObject* GetGyroByStandName(const std::string& stand_name) const;
    bool StandHaveSame(int gyro_id) const;
    // These write what the stands hold into the profile.
    void SaveSelectInfo(int slot) const;
    void SaveAllInfo() const;

    // By slot.
    std::array<Ref<SceneObject>, kLineUpSlots> StandArray;
    std::shared_ptr<Material> standLightMat, standNormalMat;

private:
    void OnFirstFrame() override;
    void Light(SceneObject& stand, bool lit) const;

    std::string curSelectStand;
};

}  // namespace spinwright

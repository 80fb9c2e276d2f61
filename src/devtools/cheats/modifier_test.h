#pragma once

#include "framework/core/singleton.h"

namespace spinwright {

// The cheat panel. It works on the player's live records, and only SaveInfo saves or uploads them.
class ModifierTest : public MMOSingleton<ModifierTest> {
public:
    // A gyro of every suit, every design, three of every skin, four boxes and 999999 gold.
    void CreateRandomUserGyroInfo();
    void ModifyGyro();
    void ModifyDesign();
    void ModifySkin();
    void ModifyGold();
    void AddUserGyroDurability();
    void ReduceUserGyroDurability();
    void SaveInfo();
};

void BuildCheatScene(SceneObject& scene);

}  // namespace spinwright

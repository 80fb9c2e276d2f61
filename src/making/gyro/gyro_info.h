#pragma once

#include <memory>

#include "data/records/user_gyro_info.h"
#include "engine/scene/component.h"

namespace spinwright {

// Which record a gyro object shows, and where it stands in a battle.
class GyroInfo : public Component {
public:
    std::shared_ptr<UserGyroInfo> mUserGyroInfo;
    AllEnum::GyroType GyroType = AllEnum::GyroType::Null;
    bool isDeath = false;
};

}  // namespace spinwright

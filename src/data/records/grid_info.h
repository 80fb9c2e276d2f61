#pragma once

#include "data/records/progress.h"
#include "data/records/user_gyro_info.h"
#include "engine/scene/component.h"

namespace spinwright {

// What a list cell shows. The screen that fills the cell sets the members that its tap handlers need.
class GridInfo : public Component {
public:
    int ID = 0;
    int GridID = 0;
    std::string Name;
    std::shared_ptr<UserGyroInfo> mUserGyroInfo;
    std::shared_ptr<GyroBaseInfo> mGyroBaseInfo;
    std::shared_ptr<UserShopInfo> mShopInfo;
};

}  // namespace spinwright

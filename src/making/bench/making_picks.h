#pragma once

#include <array>
#include <memory>

#include "data/records/user_gyro_info.h"
#include "framework/core/temp_message.h"

namespace spinwright {

inline constexpr std::array<const char*, 3> kPartNames{"上", "中", "下"};

// What the making screens and the bench hand to each other. Index 0 is the up part, 1 the centre, 2 the down
// part.
struct MakingPicks {
    // The picks that were last handed over, or null.
    static std::shared_ptr<MakingPicks> Stored() {
        return TempMessage::Get<MakingPicks>(TempMsgKey::GENERATE_GYRO_INFO);
    }

    int Count() const {
        return static_cast<int>(6 - std::ranges::count(skins, nullptr) -
                                std::ranges::count(designs, nullptr));
    }
    bool IsComplete() const { return Count() == 6; }

    std::array<std::shared_ptr<UserGyroSkinInfo>, 3> skins;
    std::array<std::shared_ptr<UserGyroDesignInfo>, 3> designs;
    // The finished gyro, once the last part has been confirmed.
    std::shared_ptr<UserGyroInfo> generateGyroInfo;
};

}  // namespace spinwright

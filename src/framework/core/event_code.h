#pragma once

#include "framework/constants/named_enum.h"

namespace spinwright {

// What the event hub carries. A comment gives the argument of each code that has one.
// clang-format off
SPINWRIGHT_NAMED_ENUM(EventCode,
    ShowText,
    HIDE_SHOW_GYRO,
    SHOW_CUT_SPEED,
    GYRO_IS_CUTTING,             // bool: the cut has started
    RESET_BOTTOM_BAR_VIEW,
    CLOSE_BOTTOM_VIEW,
    CLOSE_GENERATE_GYRO_VIEW,
    SELECT_DEFAULT_GYRO,
    COMPLETE_GYROCOM,
    GAME_OVER_EVENT,             // bool: the player won
    UPDATE_USER_MONEY,
    REMOVE_TREASURE_BOX,         // std::shared_ptr<UserTreasureBoxInfo>
    UPDATE_TREASURE_BOX_SHOW,
    OPEN_TREASUREBOX_UI,         // std::shared_ptr<UserTreasureBoxInfo>
    SHOW_TREASUREBOX_UI,         // std::shared_ptr<UserTreasureBoxInfo>
    UPDATE_ASYNLOADING,
    SET_BEGINNER_MESSAGE,        // AllEnum::BeginnerMessage
    REWARDAD_UPDATE_SHOP,
    REWARDAD_FIXGYRO,
    REWARDAD_GETBOX,
    REWARDAD_AGAINGRAVER,
    REWARDAD_OPENBOX,
    REWARDAD_REMATCHING,
    REWARDAD_RECYCLE_GYRO,
    LOOK_ADS_COMPLETE,
    UPDATE_FIX_GYRO,             // std::shared_ptr<UserGyroInfo>
    OUT_BATTLE_PLACE,            // Ref<SceneObject>: the gyro
    UPDATE_BOX_NUMBER,
    WAIT_LOADING_SCENE,          // std::string: the destination key
    WEB_LOADING_DATA_COMPLETE,   // bool: always true
    WEB_ACTION_RESPONES,         // Message
    BATTLE_SHOWGYRO_ITEM,        // std::shared_ptr<UserGyroInfo>
    UPDATE_USERNAME,
    LOGING_MAINSCENE,
    UPDATE_GYRO_GOLLECT_VIEW)
// clang-format on

}  // namespace spinwright

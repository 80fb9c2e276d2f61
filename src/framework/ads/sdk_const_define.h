/*
 * Gives names to the slot ids, analytics keys and event names that the advertising code uses. The
 * ids and keys are functions that read platform::Settings() at each call, so a comparison goes by
 * the setting of that moment and nothing is read before main. They return references into the
 * settings, so code that must keep an id has to copy it, as ZelvoSDK does.
 */
#pragma once

#include <string>

#include "platform/device.h"

// The advertising slots and analytics keys, which are settings, and the analytics events.
namespace spinwright::SdkConstDefine {

inline const std::string& ZELVO_REWARD_UPDATESHOP() {
    return platform::Settings().ad_slot_update_shop;
}
inline const std::string& ZELVO_REWARD_FIXGYRO() {
    return platform::Settings().ad_slot_fix_gyro;
}
inline const std::string& ZELVO_REWARD_AGAINGRAVER() {
    return platform::Settings().ad_slot_carve_again;
}
inline const std::string& ZELVO_REWARD_OPENBOX() {
    return platform::Settings().ad_slot_open_box;
}
inline const std::string& ZELVO_REWARD_GETBOX() {
    return platform::Settings().ad_slot_get_box;
}
inline const std::string& ZELVO_REWARD_REMATCHING() {
    return platform::Settings().ad_slot_rematch;
}
inline const std::string& ZELVO_REWARD_GYRO_RECYCLE() {
    return platform::Settings().ad_slot_recycle_gyro;
}
// AnalyticsStarter passes this and the channel id to Initialise.
inline const std::string& APPKEY() {
    return platform::Settings().analytics_app_key;
}
inline const std::string& CHANNELID() {
    return platform::Settings().analytics_channel_id;
}

// Unlike the ids above, the event names are fixed at compile time.
inline constexpr const char* EVENT_UPDATE_SHOP = "event_1";
inline constexpr const char* EVENT_FIXGYRO = "event_2";
inline constexpr const char* EVENT_GETBOX = "event_3";
inline constexpr const char* EVENT_OPENBOX = "event_4";
inline constexpr const char* EVENT_AGAINGRAVER = "event_5";
inline constexpr const char* EVENT_MATCHING = "event_6";

}  // namespace spinwright::SdkConstDefine

/*
 * Turns a finished video into its slot's reward event. OnRewardUser looks the slot id up,
 * broadcasts the event it finds, and then reports the video as watched whether or not there was
 * one.
 */
#include "framework/ads/ad_handler.h"

#include "framework/ads/sdk_const_define.h"
#include "framework/core/event_center.h"
#include "framework/core/seams.h"
#include "platform/log.h"

namespace spinwright {
namespace {

// The ids are settings read at run time, so they are compared one by one; if two slots share an
// id, the first match here wins.
std::optional<EventCode> RewardEventOf(const std::string& slot) {
    using namespace SdkConstDefine;
    if (slot == ZELVO_REWARD_UPDATESHOP()) return EventCode::REWARDAD_UPDATE_SHOP;
    if (slot == ZELVO_REWARD_FIXGYRO()) return EventCode::REWARDAD_FIXGYRO;
    if (slot == ZELVO_REWARD_GETBOX()) return EventCode::REWARDAD_GETBOX;
    if (slot == ZELVO_REWARD_AGAINGRAVER()) return EventCode::REWARDAD_AGAINGRAVER;
    if (slot == ZELVO_REWARD_OPENBOX()) return EventCode::REWARDAD_OPENBOX;
    if (slot == ZELVO_REWARD_REMATCHING()) return EventCode::REWARDAD_REMATCHING;
    if (slot == ZELVO_REWARD_GYRO_RECYCLE()) return EventCode::REWARDAD_RECYCLE_GYRO;
    return std::nullopt;
}

}  // namespace

void DefaultAdHandle::OnRewardUser() {
    Log::Info("DefaultAdHandle 奖励用户 广告ID {}", adId);
    if (const auto event = RewardEventOf(adId)) {
        EventCenter::Broadcast(*event);
    } else {
        Note("奖励用户 失败");
    }
    LookAdCompleteBack();
}

void DefaultAdHandle::LookAdCompleteBack() {
    Seams::Get().video_watched();
}

void DefaultAdHandle::Note(const char* what) const {
    Log::Info("{}  {}", adId, what);
}

}  // namespace spinwright

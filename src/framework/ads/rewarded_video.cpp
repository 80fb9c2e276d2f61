/*
 * Carries an award from the event to the next frame through one flag.
 */
#include "framework/ads/rewarded_video.h"

#include "framework/core/event_center.h"

namespace spinwright {

void RewardedVideo::OnCreate() {
    EventCenter::AddListener(event_, this, &RewardedVideo::AsynGetAdAward);
}

void RewardedVideo::OnDestroy() {
    EventCenter::RemoveListener(event_, this, &RewardedVideo::AsynGetAdAward);
}

void RewardedVideo::AsynGetAdAward() {
    if (listening_ == Listening::Always || IsRunning()) isAward = true;
}

void RewardedVideo::OnFrame() {
    // The flag is cleared before the grant runs, so an award that arrives during it waits for the
    // next frame.
    if (std::exchange(isAward, false)) grant_();
}

}  // namespace spinwright

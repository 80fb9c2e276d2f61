/*
 * Keeps one ZelvoSDK client for each slot id, made on first use as a child object, and picks its
 * plain or express operation by platform. On any other platform, loading and showing do nothing.
 */
#include "framework/ads/ad_manager.h"

#include "framework/ads/zelvo_sdk.h"

namespace spinwright {

using platform::AdPlatform;

void AdManager::LoadReward(const std::string& slot) {
    if (platform::Settings().ad_platform == AdPlatform::Android) GetZelvo(slot).LoadRewardAd();
    if (platform::Settings().ad_platform == AdPlatform::Ios) GetZelvo(slot).LoadExpressRewardAd();
}

void AdManager::ShowReward(const std::string& slot) {
    if (platform::Settings().ad_platform == AdPlatform::Android) GetZelvo(slot).ShowRewardAd();
    if (platform::Settings().ad_platform == AdPlatform::Ios) GetZelvo(slot).ShowExpressRewardAd();
}

ZelvoSDK& AdManager::GetZelvo(const std::string& slot) {
    // A reference into the map, so assigning to it also stores the new client.
    Ref<ZelvoSDK>& client = cacheDict[slot];
    if (!client) client = Object().AddChild("ZelvoAd_" + slot).Add<ZelvoSDK>(slot);
    return *client;
}

void AdManager::ClearAllAds() {
    // The map is already empty when the first client drops its video.
    for (const auto& [slot, client] : std::exchange(cacheDict, {})) {
        if (client) client->DisposeAds();
    }
}

}  // namespace spinwright

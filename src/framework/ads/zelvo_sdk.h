#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "framework/ads/ad_handler.h"
#include "platform/advertising.h"

namespace spinwright {

// The client of one advertising slot: it keeps a video loaded and shows it. The plain operations are
// Android's, the express ones are for iOS.
class ZelvoSDK : public Component {
public:
    explicit ZelvoSDK(const std::string& slot)
        : mRewardAdId(slot), mRewardAdHandle(std::make_unique<DefaultAdHandle>(slot)) {}

    void LoadRewardAd() { Load("加载广告 ID ", ""); }
    void LoadExpressRewardAd() { Load("加载 广告ID ", "media_extra"); }
    // With no video at hand, these start a load instead.
    void ShowRewardAd();
    void ShowExpressRewardAd();
    void DisposeAds() { rewardAd = nullptr; }

private:
    class RewardVideoAdListener;
    class RewardAdInteractionListener;

    platform::AdLoader& AdNative();
    void Load(const char* announcement, const char* media_extra);

    std::string mRewardAdId;
    std::unique_ptr<BaseAdHandler> mRewardAdHandle;
    std::shared_ptr<platform::RewardVideoAd> rewardAd;
    std::unique_ptr<platform::AdLoader> adNative;
};

}  // namespace spinwright

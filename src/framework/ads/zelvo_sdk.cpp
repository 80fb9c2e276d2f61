/*
 * Loads, shows and replaces the rewarded video of one slot. Load sends a request with a
 * RewardVideoAdListener, which stores the arriving video in rewardAd and marks it once it is
 * cached; the show methods play it only after that mark. During play, RewardAdInteractionListener
 * passes the events to mRewardAdHandle, which pays the reward, and on closing it loads the next
 * video.
 */
#include "framework/ads/zelvo_sdk.h"

#include "engine/core/screen.h"
#include "framework/dialogs/dialog_control.h"
#include "platform/device.h"

namespace spinwright {
namespace {

class AppDownloadListener : public platform::AdDownloadListener {
    void OnDownloadStatus(platform::AdDownloadStatus status) override {
        using enum platform::AdDownloadStatus;
        switch (status) {
            case Idle: break;
            case Active: Log::Info("下载中，点击下载区域暂停"); break;
            case Paused: Log::Info("下载暂停，点击下载区域继续"); break;
            case Failed: Log::Error("下载失败，点击下载区域重新下载"); break;
            case Finished: Log::Info("下载完成，点击下载区域重新下载"); break;
            case Installed: Log::Info("安装完成，点击下载区域打开"); break;
        }
    }
};

}  // namespace

// The SDK may call back after the client's scene has gone, so the listeners hold it weakly.
class ZelvoSDK::RewardAdInteractionListener : public platform::AdPlayListener {
public:
    explicit RewardAdInteractionListener(ZelvoSDK& client) : client_(client) {}

    void OnAdShow() override {
        if (!client_) return;
        client_->mRewardAdHandle->OnAdShow();
        Log::Error("OnAdShow 广告ID == {}", client_->mRewardAdId);
        Log::Info("rewardVideoAd show");
    }

    // The reward is paid here, on completion; OnAdClose pays nothing and OnRewardVerify only logs.
    void OnVideoComplete() override {
        if (!client_) return;
        Log::Error("OnVideoComplete 广告ID == {}", client_->mRewardAdId);
        client_->mRewardAdHandle->OnRewardUser();
        Log::Info("rewardVideoAd complete");
    }

    void OnAdClose() override {
        if (!client_) return;
        client_->mRewardAdHandle->OnAdClosed();
        Log::Info("rewardVideoAd close");
        Log::Error("OnAdClose 广告ID == {}", client_->mRewardAdId);
        // The old video has to go first, because Load refuses to start while rewardAd is set.
        client_->DisposeAds();
        client_->LoadRewardAd();
    }

    void OnVideoError() override { Log::Error("rewardVideoAd error"); }
    void OnAdVideoBarClick() override { Log::Info("rewardVideoAd bar click"); }

    void OnRewardVerify(bool verified, int amount, const std::string& name) override {
        Log::Info("verify:{} amount:{} name:{}", verified ? "True" : "False", amount, name);
    }

private:
    Ref<ZelvoSDK> client_;
};

class ZelvoSDK::RewardVideoAdListener : public platform::AdLoadListener {
public:
    explicit RewardVideoAdListener(ZelvoSDK& client) : client_(client) {}

    // rewardAd stays empty after a failed load, so the next attempt to show starts another.
    void OnError(int /*code*/, const std::string& message) override {
        Log::Error("OnRewardError: {}", message);
    }

    void OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) override {
        Log::Info("OnRewardVideoAdLoad");
        if (!client_) return;
        // Both listeners are attached before the video is stored, so the show methods cannot play
        // one without them.
        ad->SetPlayListener(std::make_shared<RewardAdInteractionListener>(*client_));
        ad->SetDownloadListener(std::make_shared<AppDownloadListener>());
        client_->rewardAd = std::move(ad);
    }

    void OnRewardVideoCached() override {
        Log::Info("OnRewardVideoCached");
        // The video may have been disposed of between loading and caching, and then there is
        // nothing to mark.
        if (!client_ || !client_->rewardAd) return;
        client_->rewardAd->is_downloaded = true;
        client_->mRewardAdHandle->OnAdIsLoaded();
    }

private:
    Ref<ZelvoSDK> client_;
};

// The loader is made once and reused, while the permission request is repeated for every load.
platform::AdLoader& ZelvoSDK::AdNative() {
    if (!adNative) adNative = platform::Ads().CreateLoader();
    platform::Ads().RequestPermissionIfNecessary();
    return *adNative;
}

void ZelvoSDK::Load(const char* announcement, const char* media_extra) {
    if (rewardAd) {
        Log::Error("广告已经加载");
        return;
    }
    Log::Error("{}{}", announcement, mRewardAdId);
    const platform::AdSlotRequest request{.code_id = mRewardAdId,
                                          .supports_deep_links = true,
                                          .image_width = Screen::Width(),
                                          .image_height = Screen::Height(),
                                          .reward_name = "金币",
                                          .reward_amount = 1,
                                          .media_extra = media_extra,
                                          .orientation = platform::AdOrientation::Vertical};
    AdNative().LoadRewardVideoAd(request, std::make_shared<RewardVideoAdListener>(*this));
}

// Has three outcomes: with no video it shows a toast and starts a load, with one that is not
// cached yet it does nothing, and with a cached one it plays. rewardAd stays set during play,
// until OnAdClose disposes of it.
void ZelvoSDK::ShowRewardAd() {
    if (!rewardAd) {
        DialogControl::Instance().CreateToast("广告还在加载中");
        LoadRewardAd();
    } else if (rewardAd->is_downloaded) {
        rewardAd->Show();
    }
}

void ZelvoSDK::ShowExpressRewardAd() {
    if (!rewardAd) {
        Log::Error("请先加载广告");
        LoadExpressRewardAd();
    } else if (rewardAd->is_downloaded) {
        // Empties rewardAd before playing, so a video is shown once and the next Load is not
        // refused. The temporary pointer keeps the video alive until Show returns.
        std::exchange(rewardAd, nullptr)->Show();
    }
}

}  // namespace spinwright

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The rewarded-video SDK as the game sees it. Every callback arrives on the main loop, and never inside
// the call that caused it.
namespace spinwright::platform {

enum class AdOrientation { Vertical, Horizontal };

struct AdSlotRequest {
    std::string code_id;
    bool supports_deep_links = false;
    int image_width = 0;
    int image_height = 0;
    std::string reward_name;
    int reward_amount = 0;
    std::string user_id;
    std::string media_extra;
    AdOrientation orientation = AdOrientation::Vertical;
};

class AdPlayListener {
public:
    virtual ~AdPlayListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnRewardVerify(bool verified, int amount, const std::string& name) = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoError() = 0;
};

enum class AdDownloadStatus { Idle, Active, Paused, Failed, Finished, Installed };

// Follows the download of an advertised application.
class AdDownloadListener {
public:
    virtual ~AdDownloadListener() = default;
    virtual void OnDownloadStatus(AdDownloadStatus status) = 0;
};

// A loaded video, which can be shown once.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;
    virtual void SetPlayListener(std::shared_ptr<AdPlayListener> listener) = 0;
    virtual void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) = 0;
    virtual void Show() = 0;

    // The game sets this when it hears that the video is cached.
    bool is_downloaded = false;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
};

class AdLoader {
public:
    virtual ~AdLoader() = default;
    virtual void LoadRewardVideoAd(const AdSlotRequest& request,
                                   std::shared_ptr<AdLoadListener> listener) = 0;
};

class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;
    virtual std::unique_ptr<AdLoader> CreateLoader() = 0;
    virtual void RequestPermissionIfNecessary() = 0;
};

// Plays a card with a countdown where a phone would play a video. It keeps the card's state and draws
// nothing. Its loaders and videos must not be used after it is gone.
class StandInAdvertising final : public AdvertisingSdk {
public:
    static constexpr float kVideoSeconds = 3;

    // A load fails when it has no code id, or while `is_online` says no.
    explicit StandInAdvertising(std::function<bool()> is_online);

    std::unique_ptr<AdLoader> CreateLoader() override;
    void RequestPermissionIfNecessary() override {}

    // Runs the countdown and delivers the callbacks that are due.
    void Poll(float seconds);

    // The card stays up after its countdown, until it is closed.
    bool IsCardShowing() const { return showing_ != nullptr; }
    float SecondsLeft() const { return seconds_left_; }
    // The card's close button. Before the countdown has ended, this forfeits the reward.
    void Close();

private:
    class Loader;
    class Video;

    void Load(const AdSlotRequest& request, std::shared_ptr<AdLoadListener> listener);
    void Play(std::shared_ptr<Video> video);
    void Notify(std::shared_ptr<Video> video, std::function<void(AdPlayListener&)> call);

    std::function<bool()> is_online_;
    std::vector<std::function<void()>> callbacks_;
    std::shared_ptr<Video> showing_;
    float seconds_left_ = 0;
};

}  // namespace spinwright::platform

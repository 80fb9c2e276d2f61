/*
 * Imitates a rewarded-video SDK with a timed card. A loader passes its request to Load, which
 * queues either an error or a video; showing that video goes through Play, which starts the
 * countdown. Poll runs the countdown and is the one place where queued callbacks are called.
 * Seconds are left only while a card is showing, and Poll relies on that when it uses the card.
 */
#include "platform/advertising.h"

#include <algorithm>
#include <utility>

#include "platform/callbacks.h"

namespace spinwright::platform {
namespace {

constexpr int kNoCodeIdError = 1;
constexpr int kNoNetworkError = 2;

}  // namespace

class StandInAdvertising::Loader final : public AdLoader {
public:
    explicit Loader(StandInAdvertising& sdk) : sdk_(sdk) {}

    void LoadRewardVideoAd(const AdSlotRequest& request, std::shared_ptr<AdLoadListener> listener) override {
        sdk_.Load(request, std::move(listener));
    }

private:
    StandInAdvertising& sdk_;
};

class StandInAdvertising::Video final : public RewardVideoAd, public std::enable_shared_from_this<Video> {
public:
    Video(StandInAdvertising& sdk, AdSlotRequest slot) : request(std::move(slot)), sdk_(sdk) {}

    void SetPlayListener(std::shared_ptr<AdPlayListener> listener) override {
        play_listener = std::move(listener);
    }
    // The card advertises no application, so nothing is ever downloaded.
    void SetDownloadListener(std::shared_ptr<AdDownloadListener>) override {}
    // shared_from_this needs a shared_ptr to own the video already, so videos must be made with
    // make_shared, as Load does.
    void Show() override { sdk_.Play(shared_from_this()); }

    const AdSlotRequest request;
    std::shared_ptr<AdPlayListener> play_listener;
    bool was_shown = false;

private:
    StandInAdvertising& sdk_;
};

StandInAdvertising::StandInAdvertising(std::function<bool()> is_online) : is_online_(std::move(is_online)) {}

std::unique_ptr<AdLoader> StandInAdvertising::CreateLoader() {
    return std::make_unique<Loader>(*this);
}

void StandInAdvertising::Load(const AdSlotRequest& request, std::shared_ptr<AdLoadListener> listener) {
    if (request.code_id.empty()) {
        callbacks_.push_back([listener] { listener->OnError(kNoCodeIdError, "the request has no code id"); });
    } else if (!is_online_()) {
        callbacks_.push_back([listener] { listener->OnError(kNoNetworkError, "there is no network"); });
    } else {
        auto video = std::make_shared<Video>(*this, request);
        callbacks_.push_back([listener, video] { listener->OnRewardVideoAdLoad(video); });
        callbacks_.push_back([listener] { listener->OnRewardVideoCached(); });
    }
}

void StandInAdvertising::Play(std::shared_ptr<Video> video) {
    // One card at a time, and each video once. A video refused because another is up is not marked
    // as shown, so it can be tried again later.
    if (showing_ || video->was_shown) {
        Notify(std::move(video), &AdPlayListener::OnVideoError);
        return;
    }
    video->was_shown = true;
    showing_ = std::move(video);
    seconds_left_ = kVideoSeconds;
    Notify(showing_, &AdPlayListener::OnAdShow);
}

void StandInAdvertising::Close() {
    if (!showing_) return;
    // Stopping the countdown along with dropping the card keeps Poll from reaching for a null
    // video, and from granting the reward.
    seconds_left_ = 0;
    Notify(std::exchange(showing_, nullptr), &AdPlayListener::OnAdClose);
}

void StandInAdvertising::Poll(float seconds) {
    if (seconds_left_ > 0) {
        // Holding the value at zero makes the exact comparison below work, and the reward is
        // queued once, since the next Poll finds nothing left to count.
        seconds_left_ = std::max(0.0f, seconds_left_ - seconds);
        if (seconds_left_ == 0) {
            Notify(showing_, &AdPlayListener::OnVideoComplete);
            Notify(showing_, [request = showing_->request](AdPlayListener& listener) {
                listener.OnRewardVerify(true, request.reward_amount, request.reward_name);
            });
        }
    }
    // The queue is emptied before the calls, so whatever a callback queues waits for the next Poll
    // and cannot disturb this loop.
    for (const auto& callback : std::exchange(callbacks_, {})) RunCallback("an advertising", callback);
}

void StandInAdvertising::Notify(std::shared_ptr<Video> video, std::function<void(AdPlayListener&)> call) {
    callbacks_.push_back([video = std::move(video), call = std::move(call)] {
        // The listener is looked up on delivery, so one set after Show but before the next Poll is
        // still told. The local copy keeps it alive if the callback replaces it.
        if (const auto listener = video->play_listener) call(*listener);
    });
}

}  // namespace spinwright::platform

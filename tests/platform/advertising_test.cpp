/*
 * Plays a game that loads and shows reward ads on a Device with a temporary data folder, and
 * checks which callbacks arrive and in what order. A load, a show or a close takes effect at once
 * or later, but its callback must wait for Device::Poll; Listener writes down one entry for each,
 * and HeardAfter takes the entries away for comparison. Time moves by the seconds handed to Poll,
 * so the countdown needs no real waiting.
 */
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/temporary_folder.h"

namespace spinwright::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : AdLoadListener, AdPlayListener {
    void OnError(int, const std::string&) override { heard.push_back("load error"); }
    void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> loaded) override {
        ad = std::move(loaded);
        heard.push_back("loaded");
    }
    void OnRewardVideoCached() override { heard.push_back("cached"); }
    void OnAdShow() override { heard.push_back("shown"); }
    void OnAdVideoBarClick() override { heard.push_back("clicked"); }
    void OnVideoComplete() override { heard.push_back("completed"); }
    void OnRewardVerify(bool, int, const std::string& name) override { heard.push_back("verified " + name); }
    void OnAdClose() override { heard.push_back("closed"); }
    void OnVideoError() override { heard.push_back("video error"); }

    std::shared_ptr<RewardVideoAd> ad;
    std::vector<std::string> heard;
};

class AdvertisingTest : public testing::Test {
protected:
    // Set before each test, so that loads don't depend on the network of the machine; the test of
    // failing loads sets None over it.
    AdvertisingTest() { device_.OverrideReachability(Reachability::LocalNetwork); }

    // Fails if anything was heard since the last call, then empties the list, so that each
    // expectation sees the callbacks of its own Poll alone.
    std::vector<std::string> HeardAfter(float seconds) {
        EXPECT_THAT(listener_->heard, IsEmpty()) << "A callback came outside Poll.";
        device_.Poll(seconds);
        return std::exchange(listener_->heard, {});
    }

    void Request(const std::string& code_id) {
        Ads().CreateLoader()->LoadRewardVideoAd({.code_id = code_id, .reward_name = "金币"}, listener_);
    }

    std::shared_ptr<RewardVideoAd> Load() {
        Request("slot");
        EXPECT_THAT(HeardAfter(0), ElementsAre("loaded", "cached"));
        listener_->ad->SetPlayListener(listener_);
        // Moves the pointer out, so that the listener doesn't keep the ad alive behind the
        // caller's back.
        return std::move(listener_->ad);
    }

    // Declared before device_, so it is destroyed after it and the device can still write while it
    // ends.
    const TemporaryFolder folder_;
    Device device_{{.data_dir = folder_.Path()}};
    const std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
};

TEST_F(AdvertisingTest, CompletesOnceAfterTheCountdownEvenWhenTheGameHasLetGoOfTheAd) {
    // The returned pointer is a temporary and is gone at the end of this statement, before the
    // first Poll.
    Load()->Show();
    EXPECT_THAT(HeardAfter(2.5f), ElementsAre("shown"));
    EXPECT_EQ(StandInAds().SecondsLeft(), 0.5f);
    // 2.5 s left 0.5 of the 3 s countdown; 0.75 s more passes its end, and 10 s more must not
    // complete it again.
    EXPECT_THAT(HeardAfter(0.75f), ElementsAre("completed", "verified 金币"));
    EXPECT_THAT(HeardAfter(10), IsEmpty());
    EXPECT_TRUE(StandInAds().IsCardShowing());

    StandInAds().Close();
    StandInAds().Close();
    EXPECT_THAT(HeardAfter(0), ElementsAre("closed"));
    EXPECT_FALSE(StandInAds().IsCardShowing());
}

TEST_F(AdvertisingTest, ClosingEarlyForfeitsTheRewardAndUsesUpTheAd) {
    const auto first = Load();
    const auto second = Load();
    first->Show();
    second->Show();
    // The second ad fails because the first one's card is up; 2.9 s stays just short of the
    // reward.
    EXPECT_THAT(HeardAfter(2.9f), ElementsAre("shown", "video error"));
    StandInAds().Close();
    EXPECT_THAT(HeardAfter(10), ElementsAre("closed"));
    first->Show();
    EXPECT_THAT(HeardAfter(10), ElementsAre("video error"));
}

TEST_F(AdvertisingTest, ALoadNeedsASlotAndANetwork) {
    Request("");
    device_.OverrideReachability(Reachability::None);
    Request("slot");
    EXPECT_THAT(HeardAfter(0), ElementsAre("load error", "load error"));
}

}  // namespace
}  // namespace spinwright::platform

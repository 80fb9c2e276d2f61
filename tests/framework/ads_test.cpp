/*
 * Checks when a rewarded video pays out, using a component that counts rewards and a seam that
 * counts watched videos.
 */
#include "framework/ads/ad_manager.h"
#include "framework/ads/rewarded_video.h"
#include "framework/core/seams.h"
#include "support/game_test.h"

namespace spinwright {
namespace {

class AdsTest : public GameTest {
protected:
    AdsTest() {
        Start(kEmptyScene);
        // Fixes the network state, so the outcome does not depend on the machine's own connection.
        platform::Device::Current().OverrideReachability(platform::Reachability::LocalNetwork);
        Seams::Get().video_watched = [this] { ++counted; };
        SceneObject::Create("screen").Add<RewardedVideo>(EventCode::REWARDAD_OPENBOX, [this] { ++granted; });
    }

    void Show() {
        // Gives a load begun earlier the time to finish, which the second of two calls in a row
        // relies on.
        game->Wait(1);
        AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_OPENBOX());
        game->Frames(3);
    }

    int counted = 0;
    int granted = 0;
};

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndPaysAndItPaysOnce) {
    for (const auto phone : {platform::AdPlatform::Android, platform::AdPlatform::Ios}) {
        platform::Settings().ad_platform = phone;
        // Both platforms share the fixture, so the counts start again for each.
        counted = granted = 0;
        AdManager::Instance().LoadReward(SdkConstDefine::ZELVO_REWARD_OPENBOX());
        Show();
        Look("AdCard");
        game->Tap("AdCloseBtn");
        game->Wait(5);
        EXPECT_EQ(granted + counted, 0);

        Show();
        game->Tap("AdRewardBtn");
        // The long wait would let a second payment show up.
        game->Wait(5);
        EXPECT_EQ(granted, 1);
        EXPECT_EQ(counted, 1);
        EXPECT_FALSE(game->Sees("AdCloseBtn"));
    }
}

TEST_F(AdsTest, AShowForASlotThatWasNeverLoadedLoadsIt) {
    Show();
    EXPECT_TRUE(game->Sees("广告还在加载中"));
    EXPECT_FALSE(game->Sees("AdCloseBtn"));
    // The first call only started the load; this one finds the video ready.
    Show();
    EXPECT_TRUE(game->Sees("AdCloseBtn"));
}

TEST_F(AdsTest, WithNoAdvertisingPlatformNothingHappens) {
    platform::Settings().ad_platform = platform::AdPlatform::None;
    Show();
    // Repeated because a first call might only have started a load.
    Show();
    EXPECT_THAT(game->Texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace spinwright

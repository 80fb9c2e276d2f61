/*
 * Buys, refuses and renews offers in the shop, and compares the cells, the gold and the server's
 * records. An offer is known by its place, which is both its index in the list and the name of its
 * cell, so Prop and Buy mean the same offer when given the same number. The gold is set before the
 * game is entered, and the shop is visited last.
 */
#include "hub/shop/offers.h"
#include "rewards/loot/grants.h"
#include "support/hub_screen_test.h"

namespace spinwright {
namespace {

class ShopRoad : public HubScreenTest {
protected:
    void EnterWith(int gold) {
        player.profile.SetCurGold(gold);
        Enter();
        VisitShop();
    }
    void VisitShop() { HubPlayer::Visit(*game, "ShopTog", SceneNameDefine::ShopScene); }

    static const Offers& OnSale() { return UserDataRoot::Instance().GetUserShopData().GetInfos()->InfosList; }
    // Returns shared ownership, so a test can still read the price and ID after the offer has been
    // bought.
    static std::shared_ptr<PropInfoBase> Prop(int place) { return OnSale().at(place)->propInfoBase; }
    // The names in the cells.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The cell of a bought offer stays among the children but is inactive, so it is left out
        // here.
        for (SceneObject* cell : game->Find("Mask/Content").Children()) {
            if (cell->IsActive()) names.push_back(cell->Child("name").Require<ui::Text>().PlainText());
        }
        return names;
    }
    void Buy(int place) { game->Tap(fmt::format("Content/{}/buyBtn", place)); }
};

TEST_F(ShopRoad, WhatIsBoughtStaysGoneUntilTheNextDay) {
    EnterWith(20'000);
    Look("ShopView");
    ASSERT_EQ(Shown().size(), 9u);
    const auto glue = Prop(0), design = Prop(1), skin = Prop(8);
    game->Tap("Content/0/IconBtn");
    EXPECT_EQ(TextOf("IntroduceText"), glue->Introduce);
    game->Tap("DialogPanel");

    // Places do not move up after a purchase, so 8 still means the last offer once 0 and 1 are
    // gone.
    for (const int place : {0, 1, 8}) Buy(place);
    game->Until("购买成功");
    const int left = 20'000 - PriceOf(*glue) - PriceOf(*design) - PriceOf(*skin);
    EXPECT_EQ(TextOf("Money/Text"), std::to_string(left));
    EXPECT_EQ(OnServer<UserInfo>("UserInfo")->CurGold(), left);
    EXPECT_TRUE(OnServer<UserGlueAllInfos>("UserGlueInfo")->Find(glue->ID));
    EXPECT_TRUE(OnServer<UserGyroDesignAllInfos>("UserGyroDesignInfo")->Find(design->ID));
    EXPECT_TRUE(OnServer<UserGyroSkinAllInfos>("UserGyroSkinInfo")->Find(skin->ID));
    const auto rest = Shown();
    EXPECT_EQ(rest.size(), 6u);
    HubPlayer::Return(*game, "ShopView/ReturnBtn");
    EXPECT_EQ(GoldInTopBar(), left);

    LogInAgain();
    VisitShop();
    EXPECT_EQ(Shown(), rest);
    // An offer that was read from the file can be bought too.
    Buy(5);
    EXPECT_LT(Gold(), left);

    // Thirteen hours lead past midnight. With 22:5x left until the next one it is a little after
    // one o'clock, and nine offers are there again.
    game->Skip(13);
    HubPlayer::Return(*game, "ShopView/ReturnBtn");
    VisitShop();
    game->Until("刷新倒计时: 22:5");
    EXPECT_EQ(Shown().size(), 9u);
}

TEST_F(ShopRoad, ARefusedPurchaseCostsNothing) {
    EnterWith(0);
    Buy(0);
    game->Until("货币不足, 购买失败");
    const auto design = std::dynamic_pointer_cast<GyroDesignBaseInfo>(Prop(1));
    ASSERT_TRUE(design);
    // One coin too few is the closest case that must be refused. This toast has no space after the
    // comma, unlike the one before, so the older toast cannot satisfy the wait.
    AddGold(design->GoldPrice - 1);
    Buy(1);
    game->Until("货币不足,购买失败");
    EXPECT_FALSE(OwnsDesign(design->ID));

    // Now the gold is exactly enough, so the refusal can come only from the design being owned
    // already.
    AddGold(1);
    GrantDesign(*design);
    Buy(1);
    game->Until("同样的图纸不可以重复获取");
    EXPECT_FALSE(game->Sees("购买成功"));
    EXPECT_EQ(Gold(), design->GoldPrice);
    EXPECT_EQ(Shown().size(), 9u);

    // Gold equal to the price is enough and leaves zero.
    LocalProfile().SetCurGold(PriceOf(*Prop(0)));
    Buy(0);
    game->Until("购买成功");
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopRoad, AVideoBringsNineFreshOffers) {
    EnterWith(20'000);
    const auto first = Shown();
    Buy(0);
    game->Tap("RefreshBtn");
    game->Wait(1);
    // The refresh button alone renews nothing: the eight offers stay until the video has been
    // chosen.
    EXPECT_EQ(Shown().size(), 8u);
    game->Tap("AdRewardBtn");
    game->Wait(1);
    EXPECT_EQ(Shown().size(), 9u);
    EXPECT_NE(Shown(), first);
    EXPECT_EQ(game->Logged("event_1"), 1);
}

TEST_F(ShopRoad, TheCountdownStopsAtMidnight) {
    // The clock starts 40 seconds before midnight. The wait of six seconds after 00:00:02 ends
    // beyond it, and the countdown must rest at zero rather than begin a new day.
    options.start_time = platform::Clock::ToUnix({2024, 5, 6, 23, 59, 20});
    EnterWith(0);
    game->Until("刷新倒计时: 00:00:02", 40);
    game->Wait(6);
    EXPECT_EQ(TextOf("CurrentTimeText"), "刷新倒计时: 00:00:00");
}

}  // namespace
}  // namespace spinwright

/*
 * Checks what the sign-in calendar and the shop draw for a player, given the designs already
 * owned. Designs lists what is still to be had of one rarity; the tests grant from that list until
 * the draws run short and have to fall back on something else. Grants change the state that later
 * draws read, so the order of the steps within a test matters.
 */
#include <set>

#include "data/tables/static_data_root.h"
#include "hub/shop/offers.h"
#include "hub/signin/calendar.h"
#include "rewards/loot/grants.h"
#include "support/hub_screen_test.h"

namespace spinwright {
namespace {

using AllEnum::GiftType;
using AllEnum::PropType;
using AllEnum::RarityType;

class GiftsAndOffers : public HubScreenTest {
protected:
    GiftsAndOffers() { Enter(); }

    // Highest id first.
    static std::vector<std::shared_ptr<GyroDesignBaseInfo>> Designs(RarityType rarity, int last_id) {
        std::vector<std::shared_ptr<GyroDesignBaseInfo>> designs;
        for (int id = last_id; id >= 1; --id) {
            // The entry is used without a check, so each id from last_id down to 1 must be in the
            // table.
            const auto design = StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(id);
            if (design->RarityType() == rarity && !OwnsDesign(id)) designs.push_back(design);
        }
        return designs;
    }
};

// Days 3 and 7 are places 2 and 6 of the week. They take the two highest ids of the best rarity
// that still has unowned designs.
TEST_F(GiftsAndOffers, DesignDaysFallBackFromSToAToSkins) {
    for (const RarityType rarity : {RarityType::Grade_S, RarityType::Grade_A}) {
        const auto best = Designs(rarity, 56);
        const auto week = DrawWeekOfGifts();
        EXPECT_EQ(week.at(2)->designInfo, best.at(0));
        EXPECT_EQ(week.at(6)->designInfo, best.at(1));
        // Granting the whole grade leaves none of it to draw, so the next pass sees A, and the
        // week after the loop sees neither.
        for (const auto& design : best) GrantDesign(*design);
    }
    const auto week = DrawWeekOfGifts();
    for (const int day : {3, 7}) {
        EXPECT_EQ(week.at(day - 1)->type, GiftType::Skin);
        EXPECT_EQ(week.at(day - 1)->Count, 3);
    }
}

TEST_F(GiftsAndOffers, WeeksAreNumberedUpToNine) {
    EXPECT_EQ(WeekTitle(9), "九周目");
    // Ten is the first week without a numeral of its own.
    EXPECT_EQ(WeekTitle(10), "N周目");
}

TEST_F(GiftsAndOffers, OfferedDesignsDifferAndAreNew) {
    // With one common design left, most draws have to fall back on a skin.
    auto common = Designs(RarityType::Grade_C, 57);
    // The list runs from the highest id down, so the one left ungranted is the common design with
    // the lowest id.
    common.pop_back();
    for (const auto& design : common) GrantDesign(*design);

    int stand_ins = 0;
    // The draw is random, so it is repeated; each rule has to hold in all fifty.
    for (int draw = 0; draw < 50; ++draw) {
        const Offers offers = DrawOffers();
        // Stops the test here, since the places below are indexed without a check.
        ASSERT_EQ(offers.size(), 9u);
        EXPECT_EQ(offers[0]->propInfoBase->type, PropType::Glue);
        // Made anew for each draw: a design may come back in a later draw, but not twice in the
        // same one.
        std::set<int> designs;
        for (int place = 1; place < 9; ++place) {
            const PropInfoBase& prop = *offers[place]->propInfoBase;
            if (place <= 3 && prop.type == PropType::Design) {
                EXPECT_TRUE(designs.insert(prop.ID).second);
                EXPECT_FALSE(OwnsDesign(prop.ID));
            } else {
                EXPECT_EQ(prop.type, PropType::Skin);
                // Adds 1 for places 1 to 3, where a design could have stood, and 0 for places 4 to
                // 8, which hold skins anyway.
                stand_ins += place <= 3;
            }
        }
    }
    EXPECT_GT(stand_ins, 0);
}

}  // namespace
}  // namespace spinwright

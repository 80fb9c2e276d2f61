/*
 * Draws the shop's offers, renews them by date and sells them for gold. Drawing stamps the kind of
 * prop on its row, and pricing and granting later rely on that stamp to pick the class to cast to.
 * The functions change the records handed to them and the player's profile in memory, and leave
 * saving to the caller.
 */
#include "hub/shop/offers.h"

#include "data/client/time_tool.h"
#include "data/stores/user_data_root.h"
#include "data/tables/static_data_root.h"
#include "framework/dialogs/dialog_control.h"
#include "platform/log.h"
#include "rewards/loot/grants.h"
#include "rewards/loot/prop_getter.h"

namespace spinwright {
namespace {

using AllEnum::PropType;

constexpr PropProbability prob = ProbabilityDifine::ShopUpdateProb;
constexpr int kDesignOffers = 3, kSkinOffers = 5;

// The row must not be null. The kind is written on the row itself, so whoever else holds that row
// sees it too.
std::shared_ptr<UserShopInfo> OfferOf(std::shared_ptr<PropInfoBase> row, PropType kind) {
    auto offer = std::make_shared<UserShopInfo>();
    row->type = kind;
    offer->propInfoBase = std::move(row);
    return offer;
}

std::shared_ptr<UserShopInfo> DrawGlue() {
    // There is no glue of the lowest rarity.
    const int id = std::max(1, static_cast<int>(PropGetter::GetRarityByProb(prob)) - 1);
    return OfferOf(StaticDataRoot::Instance().GetGlueBaseData().GetInfoById(id), PropType::Glue);
}

std::shared_ptr<UserShopInfo> DrawSkin() {
    return OfferOf(PropGetter::Instance().GetSkin(prob), PropType::Skin);
}

std::shared_ptr<UserShopInfo> DrawDesign() {
    const auto design = PropGetter::Instance().GetDesign(prob);
    if (!design) return DrawSkin();
    // Taken out of the pool at once, so that the next draw of the same batch can't bring it again.
    PropGetter::Instance().RemoveDesignToCacheList(*design);
    return OfferOf(design, PropType::Design);
}

// Only a design can be refused. A type that doesn't match the row's class makes the cast throw.
bool Grant(const PropInfoBase& prop) {
    if (prop.type == PropType::Design) {
        if (!GrantDesign(dynamic_cast<const GyroDesignBaseInfo&>(prop))) return false;
        Log::Info("道具ID design: {}", prop.ID);
    } else if (prop.type == PropType::Skin) {
        GrantSkin(dynamic_cast<const GyroSkinBaseInfo&>(prop), 1);
        Log::Info("道具ID skin: {}", prop.ID);
    } else {
        GrantGlue(dynamic_cast<const GlueBaseInfo&>(prop));
        Log::Info("道具ID glue: {}", prop.ID);
    }
    return true;
}

}  // namespace

Offers DrawOffers() {
    Offers offers{DrawGlue()};
    // The pool has to be reset before the first design is drawn, as DrawDesign takes designs out
    // of it.
    PropGetter::Instance().ResetDesignHandOutPool();
    std::generate_n(std::back_inserter(offers), kDesignOffers, DrawDesign);
    std::generate_n(std::back_inserter(offers), kSkinOffers, DrawSkin);
    return offers;
}

void VisitShop(UserShopAllInfos& shop, const platform::DateTime& now) {
    // The old date is read before the new one overwrites it. Dates are compared, not hours: visits
    // at 23:59 and 00:01 bring two draws. A date that can't be parsed counts as a new day.
    const auto last_visit = platform::DateTime::Parse(shop.LastUpdateShopDateTime);
    shop.LastUpdateShopDateTime = now.Format(TimeTool::kDateFormat);
    if (!last_visit || last_visit->Date() != now.Date()) shop.InfosList = DrawOffers();
}

int PriceOf(const PropInfoBase& prop) {
    if (prop.type == PropType::Design) return dynamic_cast<const GyroDesignBaseInfo&>(prop).GoldPrice;
    if (prop.type == PropType::Skin) return dynamic_cast<const GyroSkinBaseInfo&>(prop).GoldPrice;
    return dynamic_cast<const GlueBaseInfo&>(prop).GoldPrice;
}

bool BuyOffer(UserShopAllInfos& shop, std::shared_ptr<UserShopInfo> offer) {
    const PropInfoBase& prop = *offer->propInfoBase;
    const int price = PriceOf(prop);
    if (LocalProfile().CurGold() < price) {
        DialogControl::Instance().CreateToast(
            prop.type == PropType::Glue ? "货币不足, 购买失败" : "货币不足,购买失败", kRed);
        return false;
    }
    // The goods come first: a box may have brought this design since the offers were drawn.
    if (!Grant(prop)) return false;
    AddGold(-price);
    // Compares pointers, so another offer of the same skin stays on the list.
    std::erase(shop.InfosList, offer);
    return true;
}

}  // namespace spinwright

#pragma once

#include "data/records/progress.h"
#include "platform/clock.h"

// The rules of the shop.
namespace spinwright {

using Offers = std::vector<std::shared_ptr<UserShopInfo>>;

// One glue, three different designs that the player lacks, and five skins. A skin stands in for a design
// whose rarity has run out.
Offers DrawOffers();

// Notes the visit, and draws new offers if it is the first of that day.
void VisitShop(UserShopAllInfos& shop, const platform::DateTime& now);

int PriceOf(const PropInfoBase& prop);

// Trades the player's gold for the offer and takes it off the list, or says in a toast why not. The caller
// saves and uploads.
bool BuyOffer(UserShopAllInfos& shop, std::shared_ptr<UserShopInfo> offer);

}  // namespace spinwright

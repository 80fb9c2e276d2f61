/*
 * Rolls the kind of a treasure box and adds the box to the player's list. The kind comes from the
 * rarity roll by a plain cast, so both enums have to keep matching values.
 */
#include "rewards/loot/treasure_box_manager.h"

#include "data/stores/user_data_root.h"
#include "data/tables/static_data_root.h"
#include "framework/dialogs/dialog_control.h"
#include "rewards/loot/prop_getter.h"

namespace spinwright {

AllEnum::TreasureBoxType TreasureBoxManager::GetBoxTypeByProbability(const PropProbability& chances) const {
    return static_cast<AllEnum::TreasureBoxType>(PropGetter::GetRarityByProb(chances));
}

bool TreasureBoxManager::GetBox(AllEnum::TreasureBoxType kind,
                                std::shared_ptr<UserTreasureBoxInfo>& box) const {
    const auto row = StaticDataRoot::Instance().GetTreasureBoxData().GetInfoById(static_cast<int>(kind));
    if (!row) throw std::invalid_argument("there is no box of the kind " + NameOf(kind));
    box = std::make_shared<UserTreasureBoxInfo>(*row);

    // Asked for each time, since a login replaces the list.
    auto& held = UserDataRoot::Instance().GetUserTreasureBoxData().GetInfos()->InfosList;
    // With exactly 100 held the new box still goes in as number 101; from then on it is refused.
    if (held.size() > BoxMaxCount) {
        DialogControl::Instance().CreateToast("宝箱位置已满", kRed);
        return false;
    }
    held.push_back(box);
    return true;
}

}  // namespace spinwright

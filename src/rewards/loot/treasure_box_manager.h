#pragma once

#include <memory>

#include "data/records/owned_props.h"
#include "data/stores/incoming_records.h"
#include "framework/core/singleton.h"
#include "rewards/loot/probability.h"

namespace spinwright {

// Grants treasure boxes.
class TreasureBoxManager : public Singleton<TreasureBoxManager> {
public:
    static constexpr std::size_t BoxMaxCount = 100;
    // What a grant adds has to survive the next reading of the records.
    static_assert(BoxMaxCount + 1 == kMostHeldBoxes);

    AllEnum::TreasureBoxType GetBoxTypeByProbability(const PropProbability& chances) const;

    // Makes a locked box and adds it to the held ones, unless more than BoxMaxCount are held. The caller
    // gets the record either way, and does the saving and uploading.
    bool GetBox(AllEnum::TreasureBoxType kind, std::shared_ptr<UserTreasureBoxInfo>& box) const;
};

}  // namespace spinwright

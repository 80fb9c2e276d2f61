#pragma once

#include "art/models/model.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

// The joinery of a treasure box. The body stands on the origin; the lid lies on it, centred on its own
// origin.
struct Chest {
    static constexpr float kWidth = 0.56f, kDepth = 0.38f, kRim = 0.3f;

    art::Model body, lid;
};

// A pine crate, an iron-bound trunk, a lacquered coffer and a roofed shrine.
Chest ChestOf(AllEnum::TreasureBoxType kind);

}  // namespace spinwright

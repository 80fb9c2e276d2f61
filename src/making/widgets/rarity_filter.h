#pragma once

#include <map>

#include "art/kit/builder.h"
#include "framework/constants/all_enum.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {

struct RarityFilterOptions {
    std::string name = "KindTogs";
    // The chips are named "All", "C", "B", "A" and "S" after this.
    std::string chip_prefix = "Tog_";
    void (*sound)() = PlayClick;
};

// A row of chips that shows only the listed cells of one rarity. Null stands for all of them.
class RarityFilter : public Component {
public:
    // Puts a cell under the filter, which shows or hides it at once.
    void Add(SceneObject& cell, AllEnum::RarityType rarity);
    // Forgets the cells and goes back to "all", without a sound.
    void Reset();
    AllEnum::RarityType Selected() const { return selected_; }

    // After the player has chosen and the cells have been filtered.
    Signal<AllEnum::RarityType> changed;

private:
    friend RarityFilter& BuildRarityFilter(const ui::Builder& parent, const ui::Place& place,
                                           const RarityFilterOptions& options);
    void Select(AllEnum::RarityType rarity);
    bool Passes(AllEnum::RarityType rarity) const;

    Ref<ui::Toggle> all_;
    std::vector<std::pair<Ref<SceneObject>, AllEnum::RarityType>> cells_;
    AllEnum::RarityType selected_ = AllEnum::RarityType::Null;
};

// Adds the row, which is 56 high and 340 or more wide.
RarityFilter& BuildRarityFilter(const ui::Builder& parent, const ui::Place& place,
                                const RarityFilterOptions& options = {});

}  // namespace spinwright

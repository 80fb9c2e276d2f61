/*
 * Shows or hides registered cells by the rarity chosen on a row of chips. A chip that turns on
 * plays the sound and calls Select, which filters the cells before it emits the signal, so
 * listeners see the finished state. Reset does neither: it emits nothing, and its owner must add
 * the cells again.
 */
#include "making/widgets/rarity_filter.h"

#include "framework/tools/common_tool.h"

namespace spinwright {

using AllEnum::RarityType;

void RarityFilter::Add(SceneObject& cell, RarityType rarity) {
    cells_.emplace_back(cell, rarity);
    cell.SetActive(Passes(rarity));
}

void RarityFilter::Reset() {
    cells_.clear();
    selected_ = RarityType::Null;
    all_->SetOnSilently(true);
}

bool RarityFilter::Passes(RarityType rarity) const {
    return selected_ == RarityType::Null || selected_ == rarity;
}

void RarityFilter::Select(RarityType rarity) {
    selected_ = rarity;
    for (const auto& [cell, its_rarity] : cells_) {
        // A cell may have gone since it was added; its entry stays in the list until Reset.
        if (cell) cell->SetActive(Passes(its_rarity));
    }
    changed.Emit(rarity);
}

RarityFilter& BuildRarityFilter(const ui::Builder& parent, const ui::Place& place,
                                const RarityFilterOptions& options) {
    const ui::Builder row = parent.Row(options.name, place, {.gap = 8, .share = true});
    row.Exclusive();
    auto& filter = row.Add<RarityFilter>();
    const auto add_chip = [&](const std::string& name, const std::string& text, RarityType rarity,
                              Color color) {
        auto& chip = row.Chip(options.chip_prefix + name, text, ui::Center, color);
        chip.changed.Add([&filter, rarity, sound = options.sound](bool on) {
            // Chips also report being switched off. Ignoring that keeps one choice to one sound
            // and one Select.
            if (!on) return;
            sound();
            filter.Select(rarity);
        });
        return &chip;
    };
    filter.all_ = add_chip("All", "全部", RarityType::Null, theme::kBrass);
    // The letters must follow the enum's numbers: C is cast from 1 and S from 4.
    for (int grade = 1; const char* letter : {"C", "B", "A", "S"}) {
        const auto rarity = static_cast<RarityType>(grade++);
        add_chip(letter, letter, rarity, CommonTool::GetColorByRarity(rarity));
    }
    filter.Reset();
    return filter;
}

}  // namespace spinwright

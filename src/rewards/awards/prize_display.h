#pragma once

#include "art/kit/builder.h"
#include "framework/constants/all_enum.h"

// What makes a prize look like one.
namespace spinwright {

// The card that a prize of that rarity lies on.
std::shared_ptr<Sprite> GetBgIconByRarity(AllEnum::RarityType rarity);

// Adds "Rays", a slowly turning sunburst to stand behind a prize.
ui::Image& AddRays(const ui::Builder& parent, const ui::Place& place, Color color);

// Adds stars that fly `reach` canvas units out from the middle of the parent each time it is shown.
void AddStarBurst(const ui::Builder& parent, float reach);

}  // namespace spinwright

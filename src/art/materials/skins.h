#pragma once

#include "engine/render/material.h"

namespace spinwright::art {

inline const std::string kSkinFolder = "Materials/SkinMat";

// The look of a block, which is 1 wide and 0.5 high.
struct SkinLook {
    // "wood", "stone", "metal" or "gem".
    std::string kind = "wood";
    Color base = Color::Hex(0xc98c4f);
    Color accent = Color::Hex(0x7a4520);
    // The figure's relative frequency, from 0.5 to 2.
    float scale = 1;
    float contrast = 0.5f;
    float gloss = 0.5f;
    // Which of its kind's three figures; the shaders list them.
    int pattern = 0;
};

std::shared_ptr<Material> SkinMaterial(const SkinLook& look);

// Burns a skin away, from whole at 0 to gone at 1. Copy a shared material first.
void SetMelt(Material& skin, float amount);

// Registers a material for each packaged description in the skin folder.
void RegisterSkins();

}  // namespace spinwright::art

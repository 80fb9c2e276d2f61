#pragma once

#include "data/tables/rows.h"

// Adds things to the local player's stores. The caller saves and uploads.
namespace spinwright {

bool OwnsDesign(int id);
// False, after the store's toast, for a design that is owned already.
bool GrantDesign(const GyroDesignBaseInfo& design);
void GrantSkin(const GyroSkinBaseInfo& skin, int count);
void GrantGlue(const GlueBaseInfo& glue);
void AddGold(int amount);

}  // namespace spinwright

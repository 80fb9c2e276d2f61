#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "framework/constants/all_enum.h"
#include "framework/files/serialization_dictionary.h"

namespace spinwright {

class Material;
class Texture;
struct Sprite;

// Small services that many screens share. Those that need tables or gyros are declared with them.
namespace CommonTool {

Color GetColorByRarity(AllEnum::RarityType rarity);
Color GetColorByRarity(AllEnum::TreasureBoxType type);

// Lookups through the resource cache; a missing resource gives null.
std::shared_ptr<Sprite> GetDesginSprite(int design_id);
std::shared_ptr<Sprite> GetGlueIcon(int glue_id);
std::shared_ptr<Sprite> GetGridIconByRarity(AllEnum::RarityType rarity);
// Falls back on the texture "null".
std::shared_ptr<Texture> GetSkinIcon(const std::string& res_name);
std::shared_ptr<Material> GetSkinMat(const std::string& res_name);
// "head_" or "title_", followed by a rank grade.
std::shared_ptr<Sprite> GetHeadIcon(const std::string& name);

// Numbers as texts of at most seven significant digits, and back. Both throw platform::FormatError.
OrderedMap<std::string, std::string> ToStringDictionary(const OrderedMap<float, float>& numbers);
OrderedMap<float, float> ToFloatDictionary(const OrderedMap<std::string, std::string>& texts);

// Whether a name is all Chinese characters, or all ASCII letters, digits and underscores, within the
// bounds of its kind.
bool RegularName(const std::string& text, int chinese_min, int chinese_max, int other_min, int other_max);

}  // namespace CommonTool
}  // namespace spinwright

/*
 * Gathers stateless helpers for screens. The icon and material getters build a resource path or
 * name and leave loading to ResManager. The dictionary functions turn float pairs into text and
 * back, with ParseFloat as the strict reader. RegularName checks a player-sized text against one
 * of two character kinds.
 */
#include "framework/tools/common_tool.h"

#include <charconv>

#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "framework/constants/assets_path.h"
#include "framework/resources/res_manager.h"

namespace spinwright::CommonTool {
namespace {

using AllEnum::RarityType;
namespace ResPath = AssetsPath::ResPath;

float ParseFloat(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed, so "1.5x" fails, and so do an empty text, a leading space
    // and a number out of float's range.
    if (error != std::errc() || end != text.data() + text.size())
        throw platform::FormatError("not a number: " + text);
    return value;
}

bool IsChinese(char32_t c) {
    // These bounds are U+4E00 and U+9FA5; ideographs in the extension blocks fall outside and are
    // refused.
    return c >= U'一' && c <= U'龥';
}

bool IsWordCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

Color GetColorByRarity(RarityType rarity) {
    switch (rarity) {
        case RarityType::Grade_B: return Color::Hex(0x6495ed);
        case RarityType::Grade_A: return Color::Hex(0xff8c00);
        case RarityType::Grade_S: return Color::Hex(0xda70d6);
        default: return kWhite;
    }
}

Color GetColorByRarity(AllEnum::TreasureBoxType type) {
    // The cast relies on both enumerations giving the same grade the same number.
    return GetColorByRarity(static_cast<RarityType>(type));
}

std::shared_ptr<Sprite> GetDesginSprite(int design_id) {
    return ResManager::Instance().GetRes<Sprite>(ResPath::DESIGN_PATH, fmt::format("design_{}", design_id));
}

std::shared_ptr<Sprite> GetGlueIcon(int glue_id) {
    return ResManager::Instance().GetRes<Sprite>(fmt::format("Sprite/Glue/fix_{}", glue_id));
}

std::shared_ptr<Sprite> GetGridIconByRarity(RarityType rarity) {
    // The grades from B to S have a background named after their number; other rarities share
    // background 1. The range test needs the grades to stay in order in the enumeration.
    const bool has_own = rarity >= RarityType::Grade_B && rarity <= RarityType::Grade_S;
    return ResManager::Instance().GetRes<Sprite>(ResPath::PROP_GRID_BG_PATH,
                                                 std::to_string(has_own ? static_cast<int>(rarity) : 1));
}

std::shared_ptr<Texture> GetSkinIcon(const std::string& res_name) {
    ResManager& resources = ResManager::Instance();
    const auto icon = resources.GetReses<Texture>(ResPath::GYRO_SKIN_ICON_RES, res_name);
    // The second lookup happens only when the first finds nothing, so the placeholder has to exist
    // for the result to be non-null.
    return icon ? icon : resources.GetRes<Texture>(ResPath::GYRO_SKIN_ICON_RES, "null");
}

std::shared_ptr<Material> GetSkinMat(const std::string& res_name) {
    return ResManager::Instance().GetRes<Material>(ResPath::GYRO_SKIN_MAT_RES, res_name);
}

std::shared_ptr<Sprite> GetHeadIcon(const std::string& name) {
    return ResManager::Instance().GetReses<Sprite>(ResPath::RANK_ATLAS_PATH, name);
}

OrderedMap<std::string, std::string> ToStringDictionary(const OrderedMap<float, float>& numbers) {
    OrderedMap<std::string, std::string> texts;
    // Seven digits do not restore each float exactly, and close keys can merge: 1 and 1.0000001
    // both become "1".
    for (const auto& [key, value] : numbers)
        texts.Add(fmt::format("{:.7G}", key), fmt::format("{:.7G}", value));
    return texts;
}

OrderedMap<float, float> ToFloatDictionary(const OrderedMap<std::string, std::string>& texts) {
    OrderedMap<float, float> numbers;
    for (const auto& [key, value] : texts) numbers.Add(ParseFloat(key), ParseFloat(value));
    return numbers;
}

bool RegularName(const std::string& text, int chinese_min, int chinese_max, int other_min, int other_max) {
    // Lengths count code points, not bytes: 陀螺 has length 2, though it takes six bytes in UTF-8.
    const std::u32string name = ui::DecodeUtf8(text);
    const auto fits = [&](bool (*is_of_kind)(char32_t), int min, int max) {
        return std::ssize(name) >= min && std::ssize(name) <= max && std::ranges::all_of(name, is_of_kind);
    };
    // all_of accepts an empty range, so without this test a minimum of 0 would let an empty name
    // through. A mixed name such as 陀螺1 fits neither kind.
    return !name.empty() &&
           (fits(IsChinese, chinese_min, chinese_max) || fits(IsWordCharacter, other_min, other_max));
}

}  // namespace spinwright::CommonTool

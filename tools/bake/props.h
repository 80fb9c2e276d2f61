#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "bake/profile.h"
#include "bake/source.h"

namespace spinwright::bake {

// Attack, defence, quality, balance, speed and refinement.
using Attributes = std::array<double, 6>;

inline constexpr std::array<const char*, 3> kPartNames = {"Up", "Center", "Down"};
inline constexpr int kLargestId = 9999;
inline constexpr int kLargestAmount = 1'000'000;

// What skins, designs and glues have in common. A glue leaves the durability and the attributes unused.
struct Prop {
    int id = 0;
    int rarity = 0;
    std::string name;
    int price = 0;
    double durability = 0;
    Attributes attributes{};
    std::string description;
};

struct Design : Prop {
    // An index into kPartNames.
    int part = 0;
    std::string suit;
    Profile profile{};
};

// The parameters of a skin's shader, as skins.txt explains them.
struct Look {
    std::string kind;
    std::string base;
    std::string accent;
    double scale = 1;
    double contrast = 0;
    double gloss = 0;
    int pattern = 0;
};

struct Skin : Prop {
    std::string resource_name;
    Look look;
};

// Reads one of the letters C, B, A and S as the number 1 to 4.
int ReadRarity(Line& line);

// Both read their file in the folder of tables, and key the rows by id.
std::map<int, Design> ReadDesigns(const std::filesystem::path& tables);
std::map<int, Skin> ReadSkins(const std::filesystem::path& tables);

}  // namespace spinwright::bake

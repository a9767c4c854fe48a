#pragma once
// Records of the interior (decor) upgrade catalogue: per shop, four decor items, each with levels 0 to 3.
// Level 0 is the state before anything is bought.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The decor items; their names name the items in the catalogue and in the stored keys ("TV_2").
enum class InteriorType : int {
    Aquarium = 0,
    TV = 1,
    Tables = 2,
    Plants = 3,
};

inline constexpr std::array<InteriorType, 4> kInteriorTypes{InteriorType::Aquarium, InteriorType::TV,
                                                            InteriorType::Tables, InteriorType::Plants};
std::string_view interiorTypeName(InteriorType type);
std::optional<InteriorType> interiorTypeFromName(std::string_view name);

struct InteriorUpgradeInfo {
    int LevelNumber = 0;  // label only
    int coins = 0;        // price of buying this level
    int gems = 0;
    int xp = 0;           // experience granted on purchase
    int extracoins = 0;   // Aquarium: added to every paid order
    float extratime = 0;  // Tables: seconds off cooking and burning
    int tipamount = 0;    // TV: added to the tip
    int waitingtime = 0;  // Plants: seconds of extra patience
};

struct InteriorUpgradeLevel {
    std::string InteriorName;                      // "Aquarium", "TV", "Tables" or "Plants"
    std::vector<InteriorUpgradeInfo> levelNumber;  // entry L is decor level L, 0 to 3
};

struct InteriorUpgrade {
    std::string RestaurantNumber;               // label only
    std::vector<InteriorUpgradeLevel> levelDB;  // found by name
};

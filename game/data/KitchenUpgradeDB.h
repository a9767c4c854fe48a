#pragma once
// Records of the kitchen upgrade catalogue: per shop, per item level, the price of each item's next step.

#include <string>
#include <vector>

// One step of one kitchen item: from level k to k + 1.
struct KitchenDishUpgradeDB {
    std::string dishName;  // label only
    int coins = 0;
    int gems = 0;
    int xp = 0;  // shown as "+xp" with the step
};

// The steps of every item slot of a shop while the item stands at one level.
struct KitchenLevelUpgradeDB {
    int LevelNumber = 0;                                       // label only
    std::vector<::KitchenDishUpgradeDB> KitchenDishUpgradeDB;  // indexed by item slot
};

struct KitchenUpgradeDB {
    int RestaurantNumber = 0;                    // label only; shops are found by position
    std::vector<KitchenLevelUpgradeDB> levelDB;  // entry k - 1 while an item stands at level k
};

#pragma once
// The kitchen upgrade catalogue of the four shops; only the kitchen upgrade screen reads it.

#include <vector>

#include "game/data/ContentHolder.h"
#include "game/data/KitchenUpgradeDB.h"

class KitchenUpgradesLevels : public ContentHolder<KitchenUpgradesLevels> {
  public:
    // Item slots of the per-level arrays (shop 3 alone has its shrimp pans in slot 6).
    static constexpr int beltSlot = 0;
    static constexpr int soupSlot = 1;
    static constexpr int slotsPerShop = 6;
    static constexpr int slotsInShop3 = 7;
    static constexpr int itemLevels = 3;

    std::vector<::KitchenUpgradeDB> KitchenUpgradeDB;  // entry r - 1 is shop r

    // The shop at zero-based position `RestaurantNumber`; callers pass shop - 1 and stay in range.
    const ::KitchenUpgradeDB& getKitchenUpgrade(int RestaurantNumber) const;
    // The slots a shop's per-level arrays must hold at least.
    static int requiredSlots(int restaurant) { return restaurant == 3 ? slotsInShop3 : slotsPerShop; }
};

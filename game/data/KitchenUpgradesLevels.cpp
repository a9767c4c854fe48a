/*
 * Hands out a shop's upgrade record by reference, found by zero-based position: 0 gives the record
 * of shop 1.
 */
#include "game/data/KitchenUpgradesLevels.h"

#include <cassert>

const ::KitchenUpgradeDB& KitchenUpgradesLevels::getKitchenUpgrade(int RestaurantNumber) const {
    assert(RestaurantNumber >= 0 && RestaurantNumber < static_cast<int>(KitchenUpgradeDB.size()) &&
           "getKitchenUpgrade takes a zero-based shop position");
    return KitchenUpgradeDB[static_cast<std::size_t>(RestaurantNumber)];
}

#include "game/data/InteriorUpgradeDB.h"

#include <cassert>

const InteriorUpgradeInfo& InteriorUpgradeDB::getInteriorUpgrade(int restaurant,
                                                                 std::string_view InteriorName,
                                                                 int currentInteriorUpgradeLevel) const {
    assert(restaurant >= 1 && restaurant <= static_cast<int>(InteriorUpgrade.size()) && "shop out of range");
    const auto& items = InteriorUpgrade[static_cast<std::size_t>(restaurant - 1)].levelDB;
    assert(!items.empty() && "a shop without decor items");
    for (const InteriorUpgradeLevel& item : items) {
        if (item.InteriorName == InteriorName) {
            assert(currentInteriorUpgradeLevel >= 0 &&
                   currentInteriorUpgradeLevel < static_cast<int>(item.levelNumber.size()) &&
                   "decor level out of range");
            return item.levelNumber[static_cast<std::size_t>(currentInteriorUpgradeLevel)];
        }
    }
    return items.front().levelNumber[1];
}

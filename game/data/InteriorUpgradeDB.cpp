/*
 * Finds the effects and prices of a decor item at a given level. The lookup by type turns the type
 * into its name and uses the lookup by name, so both follow the same rules.
 */
#include "game/data/InteriorUpgradeDB.h"

#include <algorithm>
#include <cassert>

// The asserts vanish in builds with NDEBUG, so callers must keep the shop in range themselves. The
// result refers into the catalogue and lives no longer than it.
const InteriorUpgradeInfo& InteriorUpgradeDB::getInteriorUpgrade(int restaurant,
                                                                 std::string_view InteriorName,
                                                                 int currentInteriorUpgradeLevel) const {
    assert(restaurant >= 1 && restaurant <= static_cast<int>(InteriorUpgrade.size()) && "shop out of range");
    const auto& items = InteriorUpgrade[static_cast<std::size_t>(restaurant - 1)].levelDB;
    assert(!items.empty() && "a shop without decor items");
    for (const InteriorUpgradeLevel& item : items) {
        if (item.InteriorName == InteriorName) {
            // Callers pass stored levels already clamped; a level beyond the catalogue still reads
            // its nearest entry rather than memory past it.
            const int last = static_cast<int>(item.levelNumber.size()) - 1;
            // With four entries `last` is 3, so level 5 reads entry 3 and level -1 reads entry 0.
            // The item must have at least one entry.
            return item
                .levelNumber[static_cast<std::size_t>(std::clamp(currentInteriorUpgradeLevel, 0, last))];
        }
    }
    // Reached when no item has the name; it needs the first item to hold at least two levels.
    return items.front().levelNumber[1];
}

const InteriorUpgradeInfo& InteriorUpgradeDB::getInteriorUpgrade(int restaurant, InteriorType type,
                                                                 int currentInteriorUpgradeLevel) const {
    return getInteriorUpgrade(restaurant, interiorTypeName(type), currentInteriorUpgradeLevel);
}

#pragma once
// The interior upgrade catalogue of the four shops. The upgrade room sells from it; level play reads the
// one effect of each decor item at the level the player owns.

#include <string_view>
#include <vector>

#include "game/data/ContentHolder.h"
#include "game/data/InteriorUpgrade.h"

class InteriorUpgradeDB : public ContentHolder<InteriorUpgradeDB> {
  public:
    static constexpr int levelsPerItem = 4;  // levels 0 to 3

    std::vector<::InteriorUpgrade> InteriorUpgrade;  // entry r - 1 is shop r

    // The named decor item of a shop at a level (callers pass the current shop from the level-progress
    // service): the first item carrying the name wins; an unknown name reads level 1 of
    // the shop's first item. Shop 1 to 4 and level 0 to 3 are trusted.
    const InteriorUpgradeInfo& getInteriorUpgrade(int restaurant, std::string_view InteriorName,
                                                  int currentInteriorUpgradeLevel) const;
    // The same by type: level play and the decor room look items up this way, so a mistyped name can
    // never read another item's effects.
    const InteriorUpgradeInfo& getInteriorUpgrade(int restaurant, InteriorType type,
                                                  int currentInteriorUpgradeLevel) const;
};

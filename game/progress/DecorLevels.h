#pragma once
// The four stored decor levels (0 to 3) of a shop, read in one go, and how full an effect bar stands for
// a level. The pre-play popup, the decor room and its popup all show them.

#include "game/data/InteriorUpgrade.h"

struct DecorLevels {
    int Aquarium = 0;
    int TV = 0;
    int Tables = 0;
    int Plants = 0;

    static DecorLevels read(int restaurant);
    int of(InteriorType type) const;
    // level / maxInteriorUpgradeLevelPerItem, 0 to 1.
    static float strength(int level);
};

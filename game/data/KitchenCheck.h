#pragma once
// Holds each shop's dish catalogue against what its kitchen holds: every stage can be built from the
// kitchen's objects in the order its combination name implies; no object name that can go onto a dish
// is contained in another that can go onto the same dish; ready-made and belt plates find their stage,
// and every stage of a ready-made dish shows the picture the plate binds to. Shops without a catalogue
// are skipped. With the levels, also: every dish an order can draw at a level has as many composition
// levels as that level's orders reach.

#include <vector>

#include "game/data/ContentProblems.h"
#include "game/data/FoodStages.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/KitchenInventory.h"

struct KitchenCheck {
    static void check(const GameLevelsDB& levels, const FoodStages& dishes,
                      const std::vector<bool>& hasCatalogue, const std::vector<KitchenInventory>& kitchens,
                      ContentProblems& problems);
};

#pragma once
// Checks that span files: the levels against the dish catalogues of their shops, and the dish names the
// game's logic (the tutorial's forced orders) looks up. Shops without a catalogue are skipped.

#include "game/data/ContentProblems.h"
#include "game/data/FoodStages.h"
#include "game/data/GameLevelsDB.h"

struct ContentCrossCheck {
    // One dish the logic orders by name: stage `stage` of composition level `level` of `dish` in
    // `restaurant`.
    struct RequiredDish {
        int restaurant;
        const char* dish;
        int level;
        int stage;
    };
    static const std::vector<RequiredDish>& requiredDishes();

    static void check(const GameLevelsDB& levels, const FoodStages& dishes,
                      const std::vector<bool>& hasCatalogue, ContentProblems& problems);
};

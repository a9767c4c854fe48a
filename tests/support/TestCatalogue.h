#pragma once
// Small databases built in code for level tests: a level database with one configurable level per shop,
// a dish catalogue of a few dishes and an interior catalogue whose effects a test can set. They register
// themselves as the game's content for as long as they live.

#include "game/data/FoodStages.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/InteriorUpgradeDB.h"

struct TestCatalogue {
    GameLevelsDB levels;
    FoodStages dishes;
    InteriorUpgradeDB interior;

    TestCatalogue();
    // The record every level of every shop uses unless a test changes it.
    static LevelDB defaultLevel();
    // Sets level `level` of `shop` (filling earlier levels with the default).
    void setLevel(int shop, int level, const LevelDB& record);
    // The effect fields of a decor item at a level, in every shop.
    InteriorUpgradeInfo& decor(const char* item, int level, int shop = 1);
    const Dish& dish(int shop, const char* name) const;
};

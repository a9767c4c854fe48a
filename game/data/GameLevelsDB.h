#pragma once
// The level database: the levels of the four shops, read-only once loaded. Level load copies the
// selected level into GameSetting.

#include <vector>

#include "game/data/ContentHolder.h"
#include "game/data/LevelDB.h"

class GameLevelsDB : public ContentHolder<GameLevelsDB> {
  public:
    std::vector<RestaurantDB> restaurantDB;  // entry r - 1 is shop r

    ~GameLevelsDB();

    // The record of level `level` of shop `restaurant` (both from 1), or none.
    const LevelDB* level(int restaurant, int level) const;

    // Level load for the given selection, from the registered database: resets the level's counters
    // and boosters, sets the identity and copies the level's parameters (its dish rules by reference).
    // With no database or no such record it logs, keeps the earlier parameters and returns false.
    static bool loadLevelGameplayInfo(int restaurant, int level);
};

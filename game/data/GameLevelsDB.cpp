/*
 * Finds level records and copies the chosen one into GameSetting, where level play reads it. The
 * excluded-food rules are the exception: GameSetting gets only a view of them, so the database
 * must stay alive while that view is in use.
 */
#include "game/data/GameLevelsDB.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/GameSetting.h"

// An unregistered database leaves the view alone, because loading reads only from the registered
// one and the view can't point into any other.
GameLevelsDB::~GameLevelsDB() {
    // GameSetting points into our records; it must not outlive them.
    if (isRegistered()) GameSetting::excludedFood = {};
}

// Both numbers count from 1, so shop 2, level 3 is restaurantDB[1].levelDB[2]. Either one out of
// range gives null.
const LevelDB* GameLevelsDB::level(int restaurant, int level) const {
    if (restaurant < 1 || restaurant > static_cast<int>(restaurantDB.size())) return nullptr;
    const auto& levels = restaurantDB[restaurant - 1].levelDB;
    if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
    return &levels[level - 1];
}

// The counters and the identity change even when the record is missing, so after false GameSetting
// names the requested level but still holds the parameters loaded before. Callers must check the
// result before starting play.
bool GameLevelsDB::loadLevelGameplayInfo(int restaurant, int level) {
    GameSetting::resetLevelCounters();
    GameSetting::currentRestaurant = restaurant;
    const LevelDB* record = instance ? instance->level(restaurant, level) : nullptr;
    if (record) {
        GameSetting::CUS_NUM = record->customerNbr;
        GameSetting::Current_Gems = record->gems;
        GameSetting::TIME_LEVEL = record->levelTime;
        GameSetting::TIME_CUS = record->customerWaitingTime;
        GameSetting::STAR1 = record->star1;
        GameSetting::STAR2 = record->star2;
        GameSetting::STAR3 = record->star3;
        GameSetting::levelType = record->levelType;
    }
    GameSetting::currentLevel = level;
    if (record) {
        GameSetting::maxFoodId = record->maxFoodId;
        GameSetting::maxDishesPerCustomer = record->maxDishesPerCustomer;
        GameSetting::excludedFood = record->ExcludedFood;
    }
    // resetLevelCounters doesn't touch these two, so a new level needs them cleared here.
    GameSetting::foodBurned = 0;
    GameSetting::customersLeftUnserved = 0;
    if (!record) {
        eng::log::error("No level " + std::to_string(level) + " of shop " + std::to_string(restaurant) +
                        (instance ? " in the level database" : ": no level database is loaded"));
    }
    return record != nullptr;
}

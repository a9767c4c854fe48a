/*
 * Resets the shared level state in two depths: a full return to program start, and the smaller set
 * that each level load clears.
 */
#include "game/data/GameSetting.h"

// A field added to GameSetting must be added here too, or it carries over into the next test.
void GameSetting::resetToStart() {
    currentRestaurant = 0;
    currentLevel = 0;
    CUS_NUM = 0;
    TIME_LEVEL = 0;
    TIME_CUS = 0;
    STAR1 = 0;
    STAR2 = 0;
    STAR3 = 0;
    levelType = 0;
    maxFoodId = 0;
    maxDishesPerCustomer = 0;
    excludedFood = {};
    Current_Gems = 0;
    // Covers only part of the counters; the ones it leaves out are cleared one by one below.
    resetLevelCounters();
    customersLeftUnserved = 0;
    foodBurned = 0;
    currentTimeLevel = 0;
    Current_Stars = 0;
    gameLoseType = 0;
    countComboDishesServed = 0;
    countComboTimer = 0;
    _gameState = GameState::isPlaying;
}

void GameSetting::resetLevelCounters() {
    Current_Coins = 0;
    Current_XP = 0;
    Current_Bonus = 0;
    customersServed = 0;
    dishesServed = 0;
    fastCookBoostActive = false;
    profitBoostActive = false;
    burnBoostActive = false;
    customerBuyTimeActivated = false;
}

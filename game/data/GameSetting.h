#pragma once
// The state of the level being played: identity, the parameters copied from the level database, the
// running counters, the boosters in force, the reason of a loss and the GameState. Process-wide static
// fields that outlive scene changes; level load fills and resets them. One thread touches them.

#include <span>

#include "game/data/GameState.h"
#include "game/data/LevelDB.h"

class GameSetting {
  public:
    // identity
    static inline int currentRestaurant = 0;
    static inline int currentLevel = 0;

    // parameters of the level
    static inline int CUS_NUM = 0;
    static inline int TIME_LEVEL = 0;
    static inline int TIME_CUS = 0;
    static inline int STAR1 = 0;
    static inline int STAR2 = 0;
    static inline int STAR3 = 0;
    static inline int levelType = 0;
    static inline int maxFoodId = 0;
    static inline int maxDishesPerCustomer = 0;
    // The level's own rules inside the database, not a copy; empty while no level is loaded.
    static inline std::span<const ExcludedFood> excludedFood;
    static inline int Current_Gems = 0;

    // running counters and flags
    static inline int Current_Coins = 0;
    static inline int Current_XP = 0;
    static inline int Current_Bonus = 0;
    static inline int customersServed = 0;
    static inline int dishesServed = 0;
    static inline int customersLeftUnserved = 0;
    static inline int foodBurned = 0;
    static inline int currentTimeLevel = 0;
    static inline int Current_Stars = 0;
    static inline int gameLoseType = 0;
    static inline int countComboDishesServed = 0;
    static inline float countComboTimer = 0;
    static inline bool customerBuyTimeActivated = false;
    static inline bool burnBoostActive = false;
    static inline bool profitBoostActive = false;
    static inline bool fastCookBoostActive = false;
    static inline GameState _gameState = GameState::isPlaying;

    // Back to the state at program start: every field 0, false or empty, and isPlaying. Tests use it
    // to start from a known state; the game itself never needs it.
    static void resetToStart();

    // The counters and flags a new level starts from; the rest is left as the previous level left it.
    static void resetLevelCounters();
};

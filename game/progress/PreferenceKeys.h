#pragma once
// Names of the stored progress values. Composed keys join fixed words and plain decimal numbers
// (no leading zeros, no separators beyond the words'), because saved games depend on the exact text.

#include <array>
#include <string>

#include "game/data/InteriorUpgrade.h"

struct PreferenceKeys {
    static constexpr const char* GlobalCoins = "GlobalCoins";
    static constexpr const char* GlobalGems = "GlobalGems";
    static constexpr const char* GameCoins = "GameCoins";
    static constexpr const char* CurrentPlayerXp = "Current_Player_XP";
    static constexpr const char* CurrentPlayerXpLevel = "Current_Player_XP_LEVEL";
    static constexpr const char* ShowLevelUp = "ShowLevelUp";
    static constexpr const char* UnlockedRestaurant = "UnlockedRestaurant";
    static constexpr const char* CurrentRestaurant = "currentRestaurant";
    static constexpr const char* CurrentRestaurantLevel = "currentRestaurantLevel";
    static constexpr const char* SetInitialCoinsGems =
        "setInitialCoinsGems";                       // the first-run wallet was paid
    static constexpr const char* Rating = "Rating";  // the rate-us popup was answered

    // Sound settings (floats, 0 to 1) and the music switch, above 0 meaning on.
    static constexpr const char* VolumeSound = "VolumeSound";
    static constexpr const char* VolumeMusic = "VolumeMusic";
    static constexpr const char* EnabledSound = "enabledSound";

    // Flags a finished level leaves for the map.
    static constexpr const char* ShowKitchenUpgrade = "showKitchenUpgrade";
    static constexpr const char* ShowPrePlay = "showPrePlay";
    static constexpr const char* NewRestaurantUnlockedPopup = "NewRestaurantUnlockedPopup";
    static constexpr const char* UnlockRestaurantFromPurchase = "UnlockRestaurantFromPurchase";

    // Boosters the player owns.
    static constexpr const char* NoBurnBoost = "noBurnBoost";
    static constexpr const char* ProfitBoost = "profitBoost";
    static constexpr const char* FastCookBoost = "fastCookBoost";

    // The stored levels (1 to 3) of the kitchen items of all four shops, in first-run order.
    static constexpr std::array<const char*, 23> KitchenItemUpgrades{"RollingBandUpgrade",
                                                                     "BurgerDishUpgrade",
                                                                     "HotdogDishUpgrade",
                                                                     "BurgerPanUpgrade",
                                                                     "HotdogPanUpgrade",
                                                                     "RollingBand1Upgrade",
                                                                     "SoupUpgrade",
                                                                     "PastaDishUpgrade",
                                                                     "SalmonDishUpgrade",
                                                                     "PastaPanUpgrade",
                                                                     "SalmonPanUpgrade",
                                                                     "RollingBand2Upgrade",
                                                                     "ChineseSoupUpgrade",
                                                                     "SpringRollsDishUpgrade",
                                                                     "ChickenWingsDishUpgrade",
                                                                     "SpringRollsPanUpgrade",
                                                                     "ChickenWingsPanUpgrade",
                                                                     "ShrimpsPanUpgrade",
                                                                     "RollingBand3Upgrade",
                                                                     "RectangleWaffleDishUpgrade",
                                                                     "RoundWaffleDishUpgrade",
                                                                     "RectangleWaffleGrillPanUpgrade",
                                                                     "RoundWaffleGrillPanUpgrade"};

    // The daily calendar: the moment of the last claim (ISO 8601 round-trip text), the day claimed
    // last, and the developer's time offset in whole hours saved with each claim.
    static constexpr const char* LastRewardTime = "LastRewardTime";
    static constexpr const char* LastReward = "LastReward";
    static constexpr const char* DebugTime = "DebugTime";

    // The one-time social rewards; each holds 1 once its chance is used.
    static constexpr const char* FbAlreadyLoggedIn = "FB_ALREADY_LOGGED_IN";
    static constexpr const char* FbAlreadyLiked = "FB_ALREADY_LIKED";
    static constexpr const char* FbAlreadyShared = "FB_ALREADY_SHARED";
    static constexpr const char* FbAlreadyAppRequested = "FB_ALREADY_APP_REQUESTED";

    // "Achievement_" + i, i = 0 to 22: absent open, 1 reached, 2 claimed.
    static std::string achievement(int index);
    // "RESTAURANT_" + r + "_MAX_KITCHEN_UPGRADES": kitchen steps bought in shop r.
    static std::string kitchenPurchases(int restaurant);
    // "RESTAURANT_" + r + "_MAX_INTERIOR_UPGRADES": decor levels bought in shop r.
    static std::string interiorPurchases(int restaurant);

    // The stored level (0 to 3) of a shop's decor item: "Aquarium_1", "TV_2", "Tables_3", "Plants_4".
    static std::string decorKey(InteriorType item, int restaurant);

    // "Restaurant" + r + "_level_" + n: the record of a won level.
    static std::string levelRecord(int restaurant, int level);
    // "Restaurant" + r + suffix, e.g. "_totalCoins".
    static std::string restaurantValue(int restaurant, const char* suffix);
    // "Restaurant" + r + "_Stars_" + s.
    static std::string restaurantStars(int restaurant, int stars);
    // "GameCoinsLevel_" + n + "_restaurant_" + r.
    static std::string inGameCoins(int level, int restaurant);

    // The guided tutorial: each key holds 1 once its part is finished (or its resume step reached).
    static constexpr const char* TutMap1 = "TutMap1";
    static constexpr const char* TutMap2 = "TutMap2";
    static constexpr const char* TutInteriorUpgrade = "TutInteriorUpgrade";
    // "TutRes" + r + "Level" + n: the tutorial of level n of shop r is finished.
    static std::string tutorialLevelDone(int restaurant, int level);
    // "TutRes" + r + "Level" + n + "startFromNext" + step.
    static std::string tutorialLevelResume(int restaurant, int level, int step);
    // "TutMap_startFromNext" + step and "TutInteriorUpgrade_startFromNext" + step.
    static std::string tutorialMapResume(int step);
    static std::string tutorialInteriorResume(int step);
};

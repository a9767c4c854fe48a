#pragma once
// Level progress: which shop and level are selected, the record of every won level and the shop
// counters. Everything lives in the preference store; the map's shop buttons carry one instance each.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class LevelsSet : public eng::Behaviour {
  public:
    static inline eng::Ref<LevelsSet> instance;

    // The map's shop object this instance selects; the first run of digits in its name is the shop.
    eng::Ref<eng::SceneObject> MapRestaurant;

    // Bound to the shop's control on the map.
    void SetCurrentRestaurant();

    // Stored selection; a selection never made (or 0) reads as 1.
    static int getCurrentRestaurant();
    static int getCurrentLevelRestaurant();
    static void SetCurrentRestaurantLevel(int CurrentLevel);

    // The record of the current level of the current shop; empty until the level is first won.
    static std::vector<int32_t> getCurrentLevelRestaurantArray();
    // Stores a record (won flag, stars, coins, experience, gems, customers, dishes) for the current
    // level, replacing any earlier one.
    static void storeCurrentLevelRecord(const std::vector<int32_t>& record);
    // The record of the running level from GameSetting: won, stars, coins, experience, gems,
    // customers served, dishes served.
    static void setCurrentLevelRestaurantArray();

    // Level load: the stored selection's database record into GameSetting, counters and boosters reset.
    static void loadLevelGameplayInfo();

    static void setStarsNbrLevels(int NbrStars);
    // A better replay moves its level from the old star count to the new one, so that each count
    // stays the number of levels holding that many stars.
    static void moveStarsNbrLevels(int fromStars, int toStars);
    static int getStarsNbrLevels(int NbrStars);
    static void setNbrCompletedLevelsPerRestaurant();
    static int getNbrCompletedLevelsPerRestaurant();
    static void setTotalDishesServed(int totalDishes);
    static int getTotalDishesServed();
    static void setTotalCustomersServed(int totalCustomers);
    static int getTotalCustomersServed();

    // Level n > 1 of an open shop can be played once level n - 1 has a record.
    static bool isRestaurantOpen(int restaurant);
    static bool isLevelPlayable(int restaurant, int level);

    // The first run of decimal digits in name, or 0 when there is none.
    static int numberInName(std::string_view name);

  protected:
    void onEnable() override { instance = this; }
};

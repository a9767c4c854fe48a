#pragma once
// Records of the level database: one shop's levels and one level's parameters and dish rules. Plain
// data, owned by GameLevelsDB; readers keep references.

#include <string>
#include <vector>

// One dish rule of a level; order generation applies a level's rules in array order.
struct ExcludedFood {
    std::string DishName;          // compared with Dish::DishName of the shop's catalogue
    int maxLevelNumber = 0;        // > 0: an order drawn richer than this is lowered to this level
    int maxFoodStageNumber = 0;    // > 0: only the first this-many stages of the level are drawn
    bool removeAllLevels = false;  // never drawn for a main order of the level
};

struct LevelDB {
    int LevelNumber = 0;  // label only
    int gems = 0;         // gems a three-star win pays
    int customerNbr = 0;
    int maxFoodId = 0;            // richest composition level an order may ask for
    int levelType = 0;            // 1 coin goal, 2 timer, 3 no burning, 4 nobody leaves unserved
    int customerWaitingTime = 0;  // seconds of patience per dish, before decor bonuses
    int levelTime = 0;            // seconds; 0 makes a customer-count level
    int star1 = 0;                // also the coin goal
    int star2 = 0;
    int star3 = 0;
    int maxDishesPerCustomer = 0;
    std::vector<::ExcludedFood> ExcludedFood;
};

struct RestaurantDB {
    std::string RestaurantName;    // label only
    std::vector<LevelDB> levelDB;  // entry l - 1 is level l
};

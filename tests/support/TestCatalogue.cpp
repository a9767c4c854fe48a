/*
 * Builds the levels, dishes and decor of four shops in memory and registers the three databases
 * once their lists are complete. Tests then change single records in place through setLevel and
 * decor. Shop numbers count from 1, so the lookups subtract 1 to index the vectors.
 */
#include "support/TestCatalogue.h"

#include <stdexcept>

namespace {

ItemStage stage(const std::string& combo) {
    return {combo, "Dishes/" + combo};
}

// Level k gets basePrice * k, and its stages are named from dish, level and stage: a base of 10
// with 3 levels of 2 stages gives 10, 20 and 30, with combos from burgerDish1_0 to burgerDish3_1.
Dish food(const std::string& name, FoodType type, int levels, int stagesPerLevel, int basePrice) {
    Dish d{name, type, {}};
    for (int k = 1; k <= levels; ++k) {
        Levels l{k, basePrice * k, {}};
        for (int s = 0; s < stagesPerLevel; ++s)
            l.FoodStages.push_back(stage(name + std::to_string(k) + "_" + std::to_string(s)));
        d.LevelsNumber.push_back(l);
    }
    return d;
}

}  // namespace

LevelDB TestCatalogue::defaultLevel() {
    LevelDB l;
    l.LevelNumber = 1;
    l.gems = 3;
    l.customerNbr = 5;
    l.maxFoodId = 1;
    l.levelType = 1;
    l.customerWaitingTime = 20;
    l.levelTime = 0;
    l.star1 = 10;
    l.star2 = 20;
    l.star3 = 30;
    l.maxDishesPerCustomer = 1;
    return l;
}

TestCatalogue::TestCatalogue() {
    for (int shop = 1; shop <= 4; ++shop) {
        levels.restaurantDB.push_back({"Restaurant" + std::to_string(shop), {defaultLevel()}});
        Restaurant r{"Restaurant" + std::to_string(shop), {}};
        r.dish.push_back(food("burgerDish", FoodType::Food, 3, 2, 10));
        r.dish.push_back(food("hotdogDish", FoodType::Food, 2, 5, 8));
        r.dish.push_back(food("Jewellery", FoodType::RollingBandType, 1, 1, 4));
        r.dish.push_back(food("drinkDish", FoodType::Drink, 1, 1, 5));
        dishes.Restaurants.push_back(r);

        ::InteriorUpgrade shopDecor{"Restaurant" + std::to_string(shop), {}};
        for (const char* item : {"Aquarium", "TV", "Tables", "Plants"}) {
            InteriorUpgradeLevel lv{item, {}};
            // Starts at 0 so that the position in the list equals LevelNumber, which decor relies
            // on when it indexes by level.
            for (int n = 0; n <= 3; ++n) {
                InteriorUpgradeInfo info;
                info.LevelNumber = n;
                lv.levelNumber.push_back(info);
            }
            shopDecor.levelDB.push_back(lv);
        }
        interior.InteriorUpgrade.push_back(shopDecor);
    }
    levels.registerInstance();
    dishes.registerInstance();
    interior.registerInstance();
}

// The level must be at least 1; a shop outside 1 to 4 throws from at(). The record's own
// LevelNumber is overwritten, so one record can be reused for different levels.
void TestCatalogue::setLevel(int shop, int level, const LevelDB& record) {
    auto& list = levels.restaurantDB.at(shop - 1).levelDB;
    while (static_cast<int>(list.size()) < level) list.push_back(defaultLevel());
    list[level - 1] = record;
    list[level - 1].LevelNumber = level;
}

// The reference points into this catalogue, so a test sets an effect by assigning to its fields.
// An unknown item throws invalid_argument, a level outside 0 to 3 out_of_range.
InteriorUpgradeInfo& TestCatalogue::decor(const char* item, int level, int shop) {
    for (auto& lv : interior.InteriorUpgrade.at(shop - 1).levelDB)
        if (lv.InteriorName == item) return lv.levelNumber.at(level);
    throw std::invalid_argument(item);
}

const Dish& TestCatalogue::dish(int shop, const char* name) const {
    for (const Dish& d : dishes.Restaurants.at(shop - 1).dish)
        if (d.DishName == name) return d;
    throw std::invalid_argument(name);
}

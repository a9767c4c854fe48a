#include "game/data/ContentCrossCheck.h"

#include <algorithm>
#include <string>

#include "game/data/DishCatalogueFile.h"
#include "game/data/LevelsFile.h"

namespace {

std::string levelPath(std::size_t r, std::size_t l) {
    return "/restaurantDB/" + std::to_string(r) + "/levelDB/" + std::to_string(l);
}

bool removedByRules(const Dish& dish, const LevelDB& level) {
    return std::any_of(level.ExcludedFood.begin(), level.ExcludedFood.end(), [&](const ExcludedFood& rule) {
        return rule.removeAllLevels && rule.DishName == dish.DishName;
    });
}

// Order generation needs, at every composition level it may draw, at least one dish to pick.
bool hasCandidate(const Restaurant& shop, const LevelDB& level, int k) {
    return std::any_of(shop.dish.begin(), shop.dish.end(), [&](const Dish& d) {
        return d.levelCount() >= k && d.foodType != FoodType::RollingBandType && !removedByRules(d, level);
    });
}

void checkLevel(const Restaurant& shop, const LevelDB& level, const std::string& path, int restaurant,
                ContentProblems& problems) {
    for (std::size_t j = 0; j < level.ExcludedFood.size(); ++j) {
        const std::string& name = level.ExcludedFood[j].DishName;
        if (!shop.findDish(name)) {
            problems.error(LevelsFile::path, path + "/ExcludedFood/" + std::to_string(j) + "/DishName",
                           "no dish \"" + name + "\" in " + DishCatalogueFile::path(restaurant));
        }
    }
    for (int k = 1; k <= level.maxFoodId; ++k) {
        if (!hasCandidate(shop, level, k)) {
            problems.error(LevelsFile::path, path + "/maxFoodId",
                           "no dish of shop " + std::to_string(restaurant) +
                               " can be ordered at composition level " + std::to_string(k) + " (maxFoodId " +
                               std::to_string(level.maxFoodId) + ")");
            return;
        }
    }
}

void checkRequiredDishes(const Restaurant& shop, int restaurant, ContentProblems& problems) {
    for (const auto& need : ContentCrossCheck::requiredDishes()) {
        if (need.restaurant != restaurant) continue;
        const Dish* dish = shop.findDish(need.dish, need.level);
        const bool ok = dish && dish->level(need.level)->stage(need.stage);
        if (!ok) {
            problems.error(DishCatalogueFile::path(restaurant), "/dish",
                           "needs a dish \"" + std::string(need.dish) + "\" with composition level " +
                               std::to_string(need.level) + " holding stage " + std::to_string(need.stage) +
                               ", which the tutorial orders");
        }
    }
}

}  // namespace

const std::vector<ContentCrossCheck::RequiredDish>& ContentCrossCheck::requiredDishes() {
    static const std::vector<RequiredDish> table{
        {1, "burgerDish", 1, 0},         {1, "burgerDish", 2, 0},         {1, "hotdogDish", 1, 0},
        {1, "hotdogDish", 2, 0},         {1, "Jewellery", 1, 0},          {2, "pastaDish", 2, 0},
        {2, "pastaDish", 3, 2},          {2, "pastaDish", 4, 0},          {2, "fishDish", 2, 0},
        {2, "SoupDish", 1, 0},           {3, "SpringRollsDish", 2, 0},    {3, "SpringRollsDish", 3, 3},
        {3, "SpringRollsDish", 4, 0},    {3, "ChickenWingsDish", 2, 0},   {3, "ShrimpsDish", 2, 0},
        {3, "SoupDish", 1, 0},           {4, "SquaredWafflesDish", 2, 0}, {4, "SquaredWafflesDish", 3, 0},
        {4, "SquaredWafflesDish", 4, 6}, {4, "SquaredWafflesDish", 5, 0}, {4, "RoundWafflesDish", 2, 0},
        {4, "RoundWafflesDish", 3, 0},   {4, "Accessory", 1, 0},
    };
    return table;
}

void ContentCrossCheck::check(const GameLevelsDB& levels, const FoodStages& dishes,
                              const std::vector<bool>& hasCatalogue, ContentProblems& problems) {
    for (std::size_t r = 0; r < dishes.Restaurants.size() && r < hasCatalogue.size(); ++r) {
        if (!hasCatalogue[r]) continue;
        const Restaurant& shop = dishes.Restaurants[r];
        const int restaurant = static_cast<int>(r) + 1;
        checkRequiredDishes(shop, restaurant, problems);
        if (r >= levels.restaurantDB.size()) continue;
        const auto& shopLevels = levels.restaurantDB[r].levelDB;
        for (std::size_t l = 0; l < shopLevels.size(); ++l) {
            checkLevel(shop, shopLevels[l], levelPath(r, l), restaurant, problems);
        }
    }
}

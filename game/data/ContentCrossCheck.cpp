/*
 * Walks the shops that have a dish catalogue and holds two things against it: the dishes the
 * tutorial orders and the levels of that shop. A level passes when its exclusion rules name known
 * dishes and each composition level up to maxFoodId still leaves a dish to order. Findings only go
 * into the shared problem list, so one bad shop does not keep the next from being checked.
 */
#include "game/data/ContentCrossCheck.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/data/DishCatalogueFile.h"
#include "game/data/LevelsFile.h"
#include "game/data/TutorialLevels.h"

namespace {

// Both indices count from 0, as JSON pointers do, while messages and catalogue paths number shops
// from 1: r = 0 and l = 4 give "/restaurantDB/0/levelDB/4" for a level of shop 1.
std::string levelPath(std::size_t r, std::size_t l) {
    return "/restaurantDB/" + std::to_string(r) + "/levelDB/" + std::to_string(l);
}

// Only a rule with removeAllLevels takes the dish out of the candidates; a dish named by a rule
// without that flag still counts as one.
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
    // Composition levels count from 1, so a maxFoodId of 0 or less asks for nothing here.
    for (int k = 1; k <= level.maxFoodId; ++k) {
        if (!hasCandidate(shop, level, k)) {
            problems.error(LevelsFile::path, path + "/maxFoodId",
                           "no dish of shop " + std::to_string(restaurant) +
                               " can be ordered at composition level " + std::to_string(k) + " (maxFoodId " +
                               std::to_string(level.maxFoodId) + ")");
            // A dish that reaches level k + 1 also reaches k, so once no dish fits k none fits a
            // higher level. One message for the lowest gap is enough.
            return;
        }
    }
}

void checkRequiredDishes(const Restaurant& shop, int restaurant, ContentProblems& problems) {
    for (const auto& need : ContentCrossCheck::requiredDishes()) {
        if (need.restaurant != restaurant) continue;
        // The search already demands need.level levels, so for a level of 1 or more level() is not
        // null and stage() can be called on it directly.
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

// The dishes the lessons order, from the lessons' own table.
const std::vector<ContentCrossCheck::RequiredDish>& ContentCrossCheck::requiredDishes() {
    // Built on the first call and kept for the rest of the run, which lets callers hold the
    // returned reference.
    static const std::vector<RequiredDish> table = [] {
        std::vector<RequiredDish> out;
        for (const TutorialLevels::ShopDish& d : TutorialLevels::everyForcedDish()) {
            RequiredDish need{d.restaurant, d.dish.dish, d.dish.level, d.dish.stage};
            // Several lessons may order the same dish at the same level and stage; keeping one
            // entry gives one message for it. The string_view makes the names compare by their
            // text, not by pointer.
            const bool seen = std::any_of(out.begin(), out.end(), [&](const RequiredDish& r) {
                return r.restaurant == need.restaurant && std::string_view(r.dish) == need.dish &&
                       r.level == need.level && r.stage == need.stage;
            });
            if (!seen) out.push_back(need);
        }
        return out;
    }();
    return table;
}

void ContentCrossCheck::check(const GameLevelsDB& levels, const FoodStages& dishes,
                              const std::vector<bool>& hasCatalogue, ContentProblems& problems) {
    // The two lists run in parallel by shop index, and the shorter one ends the walk.
    for (std::size_t r = 0; r < dishes.Restaurants.size() && r < hasCatalogue.size(); ++r) {
        if (!hasCatalogue[r]) continue;
        const Restaurant& shop = dishes.Restaurants[r];
        const int restaurant = static_cast<int>(r) + 1;
        checkRequiredDishes(shop, restaurant, problems);
        // This comes after the tutorial check on purpose: a shop with a catalogue but no levels
        // entry must still hold the dishes the lessons order.
        if (r >= levels.restaurantDB.size()) continue;
        const auto& shopLevels = levels.restaurantDB[r].levelDB;
        for (std::size_t l = 0; l < shopLevels.size(); ++l) {
            checkLevel(shop, shopLevels[l], levelPath(r, l), restaurant, problems);
        }
    }
}

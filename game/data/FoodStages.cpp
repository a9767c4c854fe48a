/*
 * Looks up shops and decides which catalogue stage a plate may reach. Both plate rules pick the
 * shop by the name built from GameSetting::currentRestaurant, so that must be set, as level load
 * does, before they are asked. They change nothing: a StageMatch carries pointers into
 * Restaurants, and the caller applies it. Those pointers hold only while the catalogue lives and
 * its vectors stay unchanged.
 */
#include "game/data/FoodStages.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameSetting.h"

std::string FoodStages::restaurantName(int restaurant) {
    return "Restaurant" + std::to_string(restaurant);
}

// Numbers below 1 or beyond the loaded shops give null, so callers must check the result.
const Restaurant* FoodStages::restaurantAt(int restaurant) const {
    if (restaurant < 1 || restaurant > static_cast<int>(Restaurants.size())) return nullptr;
    return &Restaurants[restaurant - 1];
}

const Restaurant* FoodStages::restaurantNamed(std::string_view name) const {
    for (const Restaurant& r : Restaurants) {
        if (r.RestaurantName == name) return &r;
    }
    return nullptr;
}

namespace {

// The newest ingredient first, no separator.
bool isLongForm(const std::string& combo, const std::string& name, const std::string& previous) {
    // The size test comes first, so the second compare starts within the string. "cheese" on "bun"
    // fits "cheesebun": 9 = 6 + 3, and both parts match.
    return combo.size() == name.size() + previous.size() && combo.compare(0, name.size(), name) == 0 &&
           combo.compare(name.size(), std::string::npos, previous) == 0;
}

}  // namespace

// Takes the first stage whose name is the item alone or the item in front of the last history
// entry. With history {"bun"} at plateLevel 0, "cheese" can reach a level 1 stage "cheesebun", and
// the match then records "cheesebun"; a stage called just "cheese" would record "cheese".
std::optional<StageMatch> FoodStages::nextStage(std::string_view itemName, std::string_view foodID,
                                                const std::vector<std::string>& history,
                                                int plateLevel) const {
    const Restaurant* shop = restaurantNamed(restaurantName(GameSetting::currentRestaurant));
    if (!shop || history.empty()) return std::nullopt;
    const std::string name(itemName);
    const int step = static_cast<int>(history.size());
    bool refused = false;
    for (const Dish& d : shop->dish) {
        if (d.DishName != foodID) continue;
        for (const Levels& level : d.LevelsNumber) {
            // The level must equal the number of history entries, differ from the plate's present
            // level and lie at most one above it. Two entries at plateLevel 1 lead to level 2; at
            // plateLevel 0 they lead nowhere.
            if (level.levelNumber != step || level.levelNumber == plateLevel ||
                level.levelNumber > plateLevel + 1)
                continue;
            for (const ItemStage& stage : level.FoodStages) {
                const std::string& previous = history.back();
                const bool longForm = isLongForm(stage.comboName, name, previous);
                if (stage.comboName != name && !longForm) continue;
                // Once refused, no later stage of this call is taken either.
                if (!refused && (std::find(history.begin(), history.end(), name) != history.end() ||
                                 previous.find(name) != std::string::npos)) {
                    // An item is refused if it is already an entry or its name occurs anywhere in
                    // the last one, as "bun" does in "cheesebun". The test depends only on the
                    // item and the history, so it comes out the same for each stage.
                    refused = true;
                }
                if (refused) continue;
                return StageMatch{&d, &level, &stage, longForm ? name + previous : name};
            }
        }
    }
    return std::nullopt;
}

// Compares comboName with the whole foodID and leaves historyEntry empty. Unlike nextStage it
// looks at no plate level or history, and an unknown dish gives an empty list.
std::vector<StageMatch> FoodStages::singleDishStages(std::string_view foodID) const {
    std::vector<StageMatch> found;
    const std::string wanted = restaurantName(GameSetting::currentRestaurant);
    for (const Restaurant& shop : Restaurants) {
        if (shop.RestaurantName != wanted) continue;
        for (const Dish& d : shop.dish) {
            if (d.DishName != foodID) continue;
            for (const Levels& level : d.LevelsNumber)
                for (const ItemStage& stage : level.FoodStages)
                    if (stage.comboName == foodID) found.push_back({&d, &level, &stage, {}});
        }
    }
    return found;
}

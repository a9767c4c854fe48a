#include "game/data/FoodStages.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "game/data/GameSetting.h"
// The plate operations work on plates of the kitchen; the catalogue itself stays read-only.
#include "game/level/TappableDish.h"

std::string FoodStages::restaurantName(int restaurant) {
    return "Restaurant" + std::to_string(restaurant);
}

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
    return combo.size() == name.size() + previous.size() && combo.compare(0, name.size(), name) == 0 &&
           combo.compare(name.size(), std::string::npos, previous) == 0;
}

}  // namespace

bool FoodStages::updateDish(const eng::SceneObject& dishObject, eng::SceneObject& HoveredDish) const {
    auto* plate = HoveredDish.getComponent<TappableDish>();
    if (!plate) return false;
    std::vector<std::string>& history = plate->lastLevelComboName;
    if (history.empty()) history.emplace_back();
    const std::string& name = dishObject.name();
    const Restaurant* shop = restaurantNamed(restaurantName(GameSetting::currentRestaurant));
    if (!shop) return false;

    const int step = static_cast<int>(history.size());
    bool refused = false;
    for (const Dish& d : shop->dish) {
        if (d.DishName != plate->foodID) continue;
        for (const Levels& level : d.LevelsNumber) {
            if (level.levelNumber != step || level.levelNumber == plate->levelNumber ||
                level.levelNumber > plate->levelNumber + 1)
                continue;
            for (const ItemStage& stage : level.FoodStages) {
                const std::string& previous = history.back();
                const bool longForm = isLongForm(stage.comboName, name, previous);
                if (stage.comboName != name && !longForm) continue;
                // Once refused, no later stage of this call is taken either.
                if (!refused && (std::find(history.begin(), history.end(), name) != history.end() ||
                                 previous.find(name) != std::string::npos)) {
                    refused = true;
                    eng::log::info("Already Added");
                }
                if (refused) continue;
                history.push_back(longForm ? name + previous : name);
                plate->levelNumber = level.levelNumber;
                plate->levelCoins = level.levelCoins;
                plate->setPicture(stage.stageImage);
                plate->dish = &d;
                plate->foodStage = &stage;
                if (auto* anim = HoveredDish.getComponent<eng::Animator>()) anim->play("WobbleEffect", true);
                return true;
            }
        }
    }
    return false;
}

void FoodStages::updateSingleDish(eng::SceneObject& dishObject) const {
    auto* plate = dishObject.getComponent<TappableDish>();
    if (!plate) return;
    const std::string id = plate->foodID;
    const std::string wanted = restaurantName(GameSetting::currentRestaurant);
    for (const Restaurant& shop : Restaurants) {
        if (shop.RestaurantName != wanted) continue;
        for (const Dish& d : shop.dish) {
            if (d.DishName != id) continue;
            for (const Levels& level : d.LevelsNumber)
                for (const ItemStage& stage : level.FoodStages) {
                    if (stage.comboName != id) continue;
                    plate->levelNumber = level.levelNumber;
                    plate->levelCoins = level.levelCoins;
                    // A drink shows its own picture whatever its stage looks like.
                    if (!plate->dish || plate->dish->foodType != FoodType::Drink) plate->setPicture(stage.stageImage);
                    plate->dish = &d;
                    plate->foodStage = &stage;
                }
        }
    }
}

#include "game/data/DishCatalogueFile.h"

#include "game/data/FoodStages.h"

namespace {

std::string num(int v) { return std::to_string(v); }

ItemStage readStage(const JsonCursor& at) {
    ItemStage stage;
    if (!at.expectObject({"comboName", "stageImage"})) return stage;
    stage.comboName = at["comboName"].readString();
    stage.stageImage = at["stageImage"].readString();
    if (at["comboName"].present() && stage.comboName.empty()) at["comboName"].error("must not be empty");
    if (at["stageImage"].present() && stage.stageImage.empty()) at["stageImage"].error("must name a sprite");
    return stage;
}

Levels readLevels(const JsonCursor& at, int position) {
    Levels level;
    if (!at.expectObject({"levelNumber", "levelCoins", "FoodStages"})) return level;
    level.levelNumber = at["levelNumber"].readInt();
    level.levelCoins = at["levelCoins"].readInt();
    if (at["levelNumber"].present() && level.levelNumber != position) {
        at["levelNumber"].error("must be " + num(position) + ", its place in LevelsNumber");
    }
    if (at["levelCoins"].present() && level.levelCoins <= 0) {
        at["levelCoins"].error("must be above 0 (" + num(level.levelCoins) + ")");
    }
    const JsonCursor stages = at["FoodStages"];
    const std::size_t count = stages.arraySize();
    if (stages.present() && count == 0) stages.error("must hold at least one stage");
    for (std::size_t i = 0; i < count; ++i) level.FoodStages.push_back(readStage(stages[i]));
    return level;
}

Dish readDish(const JsonCursor& at) {
    Dish dish;
    if (!at.expectObject({"DishName", "foodType", "LevelsNumber"})) return dish;
    dish.DishName = at["DishName"].readString();
    if (at["DishName"].present() && dish.DishName.empty()) at["DishName"].error("must not be empty");
    const std::string type = at["foodType"].readString();
    if (auto parsed = foodTypeFromName(type)) {
        dish.foodType = *parsed;
    } else if (at["foodType"].present()) {
        at["foodType"].error("must be Food, Drink, CompletedFood, RollingBandType or UnmovableComplete (\"" + type +
                             "\")");
    }
    const JsonCursor levels = at["LevelsNumber"];
    const std::size_t count = levels.arraySize();
    if (levels.present() && count == 0) levels.error("must hold at least one composition level");
    for (std::size_t k = 0; k < count; ++k) dish.LevelsNumber.push_back(readLevels(levels[k], int(k) + 1));
    return dish;
}

}  // namespace

std::string DishCatalogueFile::path(int restaurant) { return "data/dishes/restaurant" + num(restaurant) + ".json"; }

Restaurant DishCatalogueFile::read(const JsonCursor& root, int restaurant) {
    Restaurant shop;
    if (!root.expectObject({"RestaurantName", "dish"})) return shop;
    shop.RestaurantName = root["RestaurantName"].readString();
    const std::string wanted = FoodStages::restaurantName(restaurant);
    if (root["RestaurantName"].present() && shop.RestaurantName != wanted) {
        // Orders find the shop by position, plates by this name: they must agree.
        root["RestaurantName"].error("must be \"" + wanted + "\" (\"" + shop.RestaurantName + "\")");
    }
    const JsonCursor dishes = root["dish"];
    const std::size_t count = dishes.arraySize();
    if (dishes.present() && count == 0) dishes.error("must hold at least one dish type");
    for (std::size_t d = 0; d < count; ++d) shop.dish.push_back(readDish(dishes[d]));
    return shop;
}

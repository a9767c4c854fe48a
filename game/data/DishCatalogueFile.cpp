/*
 * Turns the parsed JSON of one shop into a Restaurant record, going down from shop to dishes,
 * levels and stages with one reader per layer. Each reader first checks the object's keys, then
 * reads the values and reports broken rules on the cursor where they occur. Reading carries on
 * after an error with default values, so one pass can report several mistakes. A returned record
 * alone therefore doesn't show that the file was valid; the reported errors do.
 */
#include "game/data/DishCatalogueFile.h"

#include "game/data/FoodStages.h"

namespace {

// An object of the wrong shape gives an empty stage, which readLevels still appends, so later
// stages keep their index.
ItemStage readStage(const JsonCursor& at) {
    ItemStage stage;
    if (!at.expectObject({"comboName", "stageImage"})) return stage;
    const auto combo = at["comboName"].readText();
    const auto image = at["stageImage"].readText();
    // The rule is tested only on a value that was read, so a failed read gets no second message
    // here. An empty comboName could never name an ingredient step.
    if (combo && combo->empty()) at["comboName"].error("must not be empty");
    if (image && image->empty()) at["stageImage"].error("must name a sprite");
    stage.comboName = combo.value_or("");
    stage.stageImage = image.value_or("");
    return stage;
}

// `position` counts from 1, unlike the array index.
Levels readLevels(const JsonCursor& at, int position) {
    Levels level;
    if (!at.expectObject({"levelNumber", "levelCoins", "FoodStages"})) return level;
    const auto number = at["levelNumber"].readIntValue();
    const auto coins = at["levelCoins"].readIntValue();
    level.levelNumber = number.value_or(0);
    level.levelCoins = coins.value_or(0);
    // FoodStages::nextStage compares levelNumber with the number of steps on the plate, while
    // Dish::level goes by place, so the two must agree. The third entry, for example, must carry
    // 3.
    if (number && level.levelNumber != position) {
        at["levelNumber"].error("must be " + std::to_string(position) + ", its place in LevelsNumber");
    }
    if (coins && level.levelCoins <= 0) {
        at["levelCoins"].error("must be above 0 (" + std::to_string(level.levelCoins) + ")");
    }
    const JsonCursor stages = at["FoodStages"];
    const auto count = stages.readArraySize();
    // A failed size read leaves `count` without a value, which doesn't equal 0, so this fires only
    // for an array that is really empty.
    if (count == 0u) stages.error("must hold at least one stage");
    for (std::size_t i = 0; i < count.value_or(0); ++i) level.FoodStages.push_back(readStage(stages[i]));
    return level;
}

Dish readDish(const JsonCursor& at) {
    Dish dish;
    if (!at.expectObject({"DishName", "foodType", "LevelsNumber"})) return dish;
    const auto name = at["DishName"].readText();
    if (name && name->empty()) at["DishName"].error("must not be empty");
    dish.DishName = name.value_or("");
    // A missing or unknown type leaves the dish at the default, Food; an unknown one is also
    // reported with the spelling found.
    if (const auto type = at["foodType"].readText()) {
        if (auto parsed = foodTypeFromName(*type)) {
            dish.foodType = *parsed;
        } else {
            at["foodType"].error(
                "must be Food, Drink, CompletedFood, RollingBandType or UnmovableComplete (\"" + *type +
                "\")");
        }
    }
    const JsonCursor levels = at["LevelsNumber"];
    const auto count = levels.readArraySize();
    if (count == 0u) levels.error("must hold at least one composition level");
    // Index k becomes position k + 1: entry 0 must be composition level 1.
    for (std::size_t k = 0; k < count.value_or(0); ++k)
        dish.LevelsNumber.push_back(readLevels(levels[k], int(k) + 1));
    return dish;
}

}  // namespace

std::string DishCatalogueFile::path(int restaurant) {
    return "data/dishes/restaurant" + std::to_string(restaurant) + ".json";
}

// `restaurant` is the shop number the caller expects and serves only to check the name; the record
// itself doesn't store it.
Restaurant DishCatalogueFile::read(const JsonCursor& root, int restaurant) {
    Restaurant shop;
    if (!root.expectObject({"RestaurantName", "dish"})) return shop;
    const auto name = root["RestaurantName"].readText();
    shop.RestaurantName = name.value_or("");
    const std::string wanted = FoodStages::restaurantName(restaurant);
    if (name && shop.RestaurantName != wanted) {
        // Orders find the shop by position, plates by this name: they must agree.
        root["RestaurantName"].error("must be \"" + wanted + "\" (\"" + shop.RestaurantName + "\")");
    }
    const JsonCursor dishes = root["dish"];
    const auto count = dishes.readArraySize();
    if (count == 0u) dishes.error("must hold at least one dish type");
    for (std::size_t d = 0; d < count.value_or(0); ++d) shop.dish.push_back(readDish(dishes[d]));
    return shop;
}

/*
 * Reads the level database JSON into GameLevelsDB: shops, their levels, and the dish rules of each
 * level. A level is handled in two stages, first reading its fields and then testing how the
 * values fit together, and the second stage runs only if the first added no problem. Shops and
 * levels that fail are still stored with what was read, because both are identified by their place
 * in the array.
 */
#include "game/data/LevelsFile.h"

#include <string>

#include "game/data/GameConstant.h"
#include "game/data/ShopList.h"

namespace {

// The name is required, while the caps and the flag may be left out and then read as 0 and false,
// which means no restriction.
ExcludedFood readRule(const JsonCursor& at) {
    ExcludedFood rule;
    if (!at.expectObject({"DishName", "maxLevelNumber", "maxFoodStageNumber", "removeAllLevels"}))
        return rule;
    const auto name = at["DishName"].readText();
    rule.DishName = name.value_or("");
    rule.maxLevelNumber = at["maxLevelNumber"].readInt(0);
    rule.maxFoodStageNumber = at["maxFoodStageNumber"].readInt(0);
    rule.removeAllLevels = at["removeAllLevels"].readBool(false);
    // Tests the optional, not the stored text, so a missing name that became "" does not get this
    // message as well.
    if (name && name->empty()) at["DishName"].error("must name a dish");
    if (rule.maxLevelNumber < 0) at["maxLevelNumber"].error("must be 0 (no cap) or above");
    if (rule.maxFoodStageNumber < 0) at["maxFoodStageNumber"].error("must be 0 (no cap) or above");
    return rule;
}

// The properties the level controller, the top bar and order generation rely on.
void checkLevel(const JsonCursor& at, const LevelDB& l, int position) {
    if (l.LevelNumber != position)
        at["LevelNumber"].error("must be " + std::to_string(position) + ", its place in levelDB");
    // With gems at 2 a one-star win pays 0; any lower value would make the payout negative.
    if (l.gems < 2)
        at["gems"].error("must be at least 2, since a one-star win pays 2 gems less (" +
                         std::to_string(l.gems) + ")");
    if (l.customerNbr < 1)
        at["customerNbr"].error("must be at least 1 (" + std::to_string(l.customerNbr) + ")");
    if (l.maxFoodId < 1) at["maxFoodId"].error("must be at least 1 (" + std::to_string(l.maxFoodId) + ")");
    if (l.levelType < 1 || l.levelType > 4)
        at["levelType"].error("must be 1, 2, 3 or 4 (" + std::to_string(l.levelType) + ")");
    if (l.customerWaitingTime <= 0) {
        at["customerWaitingTime"].error("must be above 0 (" + std::to_string(l.customerWaitingTime) + ")");
    }
    if (l.levelTime < 0)
        at["levelTime"].error("must be 0 (customer-count level) or above (" + std::to_string(l.levelTime) +
                              ")");
    // The test above lets 0 through because it marks a customer-count level, so timer levels need
    // this stricter one. A negative time on a timer level triggers both messages.
    if (l.levelType == 2 && l.levelTime <= 0) {
        at["levelTime"].error("must be above 0 on a timer level (levelType 2), or the level ends at once");
    }
    if (l.star1 <= 0) at["star1"].error("must be above 0 (" + std::to_string(l.star1) + ")");
    // The star thresholds must rise strictly: 100, 100, 300 is reported at star2, while star3
    // passes because it is compared with star2 only.
    if (l.star2 <= l.star1)
        at["star2"].error("must be above star1 (" + std::to_string(l.star2) +
                          " <= " + std::to_string(l.star1) + ")");
    if (l.star3 <= l.star2)
        at["star3"].error("must be above star2 (" + std::to_string(l.star3) +
                          " <= " + std::to_string(l.star2) + ")");
    if (l.maxDishesPerCustomer < 1 || l.maxDishesPerCustomer > 3) {
        at["maxDishesPerCustomer"].error("must be 1, 2 or 3 (" + std::to_string(l.maxDishesPerCustomer) +
                                         ")");
    }
}

}  // namespace

LevelDB LevelsFile::readLevel(const JsonCursor& at, int position) {
    LevelDB l;
    // Taken before the first read, so that any problem added by this level, even an unknown field
    // or a bad dish rule, holds back checkLevel below.
    const std::size_t before = at.problems().size();
    if (!at.expectObject({"LevelNumber", "gems", "customerNbr", "maxFoodId", "levelType",
                          "customerWaitingTime", "levelTime", "star1", "star2", "star3",
                          "maxDishesPerCustomer", "ExcludedFood"})) {
        // The returned level has its zero defaults and skips checkLevel, which would otherwise
        // report nearly every field.
        return l;
    }
    l.LevelNumber = at["LevelNumber"].readInt();
    l.gems = at["gems"].readInt();
    l.customerNbr = at["customerNbr"].readInt();
    l.maxFoodId = at["maxFoodId"].readInt();
    l.levelType = at["levelType"].readInt();
    l.customerWaitingTime = at["customerWaitingTime"].readInt();
    l.levelTime = at["levelTime"].readInt();
    l.star1 = at["star1"].readInt();
    l.star2 = at["star2"].readInt();
    l.star3 = at["star3"].readInt();
    l.maxDishesPerCustomer = at["maxDishesPerCustomer"].readInt();
    const JsonCursor rules = at["ExcludedFood"];
    const std::size_t ruleCount = rules.arraySize();
    // The array order is kept, because the rules are applied in that order.
    for (std::size_t j = 0; j < ruleCount; ++j) l.ExcludedFood.push_back(readRule(rules[j]));
    // A field that could not be read says enough; its knock-on rule failures would only be noise.
    if (at.problems().size() == before) checkLevel(at, l, position);
    return l;
}

void LevelsFile::read(const JsonCursor& root, GameLevelsDB& out) {
    const ShopList list = ShopList::read(root, "restaurantDB");
    if (!list.count) return;
    const JsonCursor& shops = list.shops;
    const auto shopCount = list.count;
    for (std::size_t r = 0; r < shopCount.value_or(0); ++r) {
        const JsonCursor shop = shops[r];
        RestaurantDB db;
        if (!shop.expectObject({"RestaurantName", "levelDB"})) {
            // An empty shop is stored in place of the unreadable one, so the shops after it keep
            // their numbers.
            out.restaurantDB.push_back(std::move(db));
            continue;
        }
        db.RestaurantName = shop["RestaurantName"].readString();
        const JsonCursor levels = shop["levelDB"];
        const auto levelCount = levels.readArraySize();
        // A shop beyond the end of the table gets 0, which turns the level count check off for it;
        // the bounds test also keeps the index valid.
        const int wanted =
            r < GameConstant::RESTAURANT_MAX_LEVELS.size() ? GameConstant::RESTAURANT_MAX_LEVELS[r] : 0;
        if (levelCount && static_cast<int>(*levelCount) != wanted && wanted > 0) {
            levels.error("must hold " + std::to_string(wanted) + " levels (" +
                         std::to_string(int(*levelCount)) + ")");
        }
        // All levels present are read even when their number is wrong. The position passed on
        // starts at 1, so the first entry must carry LevelNumber 1.
        for (std::size_t l = 0; l < levelCount.value_or(0); ++l)
            db.levelDB.push_back(readLevel(levels[l], int(l) + 1));
        out.restaurantDB.push_back(std::move(db));
    }
}

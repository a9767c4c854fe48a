/*
 * Reads the kitchen upgrade JSON into KitchenUpgradesLevels, going from shops to item levels to
 * the price step of each item slot. Each level is checked against its place in the array, and the
 * number of slots against what the shop needs. Faults are reported through the cursor while
 * reading goes on, and unreadable entries are stored with defaults so that lookups by position
 * stay aligned.
 */
#include "game/data/KitchenUpgradesFile.h"

#include <string>

#include "game/data/GameConstant.h"
#include "game/data/ShopList.h"

namespace {

// A negative price is reported and still returned unchanged; an unreadable one is already reported
// and comes back as 0.
int readPrice(const JsonCursor& at) {
    const int value = at.readInt();
    if (value < 0) at.error("must not be negative (" + std::to_string(value) + ")");
    return value;
}

KitchenDishUpgradeDB readStep(const JsonCursor& at) {
    KitchenDishUpgradeDB step;
    if (!at.expectObject({"dishName", "coins", "gems", "xp"})) return step;
    step.dishName = at["dishName"].readString();
    step.coins = readPrice(at["coins"]);
    step.gems = readPrice(at["gems"]);
    step.xp = readPrice(at["xp"]);
    return step;
}

KitchenLevelUpgradeDB readLevel(const JsonCursor& at, int restaurant, int itemLevel) {
    KitchenLevelUpgradeDB level;
    if (!at.expectObject({"LevelNumber", "KitchenDishUpgradeDB"})) return level;
    const auto number = at["LevelNumber"].readIntValue();
    level.LevelNumber = number.value_or(0);
    // The label is only compared when it could be read, so a missing LevelNumber gives one error,
    // not two.
    if (number && level.LevelNumber != itemLevel)
        at["LevelNumber"].error("must be " + std::to_string(itemLevel) + ", the item level it prices (" +
                                std::to_string(level.LevelNumber) + ")");
    const JsonCursor slots = at["KitchenDishUpgradeDB"];
    const auto count = slots.readArraySize();
    const int wanted = KitchenUpgradesLevels::requiredSlots(restaurant);
    // This is a lower bound: extra slots are accepted and read. Six slots pass in shop 2 but are
    // reported in shop 3, which needs seven.
    if (count && static_cast<int>(*count) < wanted) {
        slots.error("must hold at least " + std::to_string(wanted) + " item slots in shop " +
                    std::to_string(restaurant) + " (" + std::to_string(int(*count)) + ")");
    }
    for (std::size_t s = 0; s < count.value_or(0); ++s)
        level.KitchenDishUpgradeDB.push_back(readStep(slots[s]));
    return level;
}

}  // namespace

void KitchenUpgradesFile::read(const JsonCursor& root, KitchenUpgradesLevels& out) {
    const ShopList list = ShopList::read(root, "KitchenUpgradeDB");
    if (!list.count) return;
    const JsonCursor& shops = list.shops;
    const auto shopCount = list.count;
    for (std::size_t r = 0; r < shopCount.value_or(0); ++r) {
        const JsonCursor shop = shops[r];
        KitchenUpgradeDB db;
        if (shop.expectObject({"RestaurantNumber", "levelDB"})) {
            db.RestaurantNumber = shop["RestaurantNumber"].readInt();
            const JsonCursor levels = shop["levelDB"];
            const auto count = levels.readArraySize();
            if (count && *count != KitchenUpgradesLevels::itemLevels) {
                levels.error("must hold " + std::to_string(KitchenUpgradesLevels::itemLevels) +
                             " item levels (" + std::to_string(int(*count)) + ")");
            }
            // Shop and item level are passed counting from 1 and come from the array positions, so
            // the RestaurantNumber label has no effect on the slot count demanded.
            for (std::size_t k = 0; k < count.value_or(0); ++k)
                db.levelDB.push_back(readLevel(levels[k], int(r) + 1, int(k) + 1));
        }
        // Stored even when the entry was no object, since dropping it would move later shops one
        // place forward.
        out.KitchenUpgradeDB.push_back(std::move(db));
    }
}

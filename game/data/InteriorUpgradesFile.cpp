/*
 * Turns the parsed interior upgrade JSON into InteriorUpgradeDB records, walking from shops to
 * items to the steps of each item. Faults go to the cursor's problem list and reading carries on
 * with default values, so one pass can report many of them. An entry that cannot be read still
 * takes its place in the output, which keeps array positions equal to those in the file. Checks
 * that compare a shop's items with each other wait until the whole item array is read.
 */
#include "game/data/InteriorUpgradesFile.h"

#include <algorithm>
#include <string>

#include "game/data/GameConstant.h"
#include "game/data/ShopList.h"

namespace {

// A negative amount is reported but returned as read; a missing or mistyped one arrives as 0 and
// gets no second message here.
int readAmount(const JsonCursor& at) {
    const int value = at.readInt();
    if (value < 0) at.error("must not be negative (" + std::to_string(value) + ")");
    return value;
}

InteriorUpgradeInfo readInfo(const JsonCursor& at, int position) {
    InteriorUpgradeInfo info;
    if (!at.expectObject(
            {"LevelNumber", "coins", "gems", "xp", "extracoins", "extratime", "tipamount", "waitingtime"})) {
        return info;
    }
    const auto number = at["LevelNumber"].readIntValue();
    info.LevelNumber = number.value_or(0);
    // Positions count from 0, so the third entry must say 2. An unreadable number was already
    // reported and is not compared.
    if (number && info.LevelNumber != position) {
        at["LevelNumber"].error("must be " + std::to_string(position) + ", its place in levelNumber");
    }
    info.coins = readAmount(at["coins"]);
    info.gems = readAmount(at["gems"]);
    info.xp = readAmount(at["xp"]);
    info.extracoins = readAmount(at["extracoins"]);
    info.extratime = at["extratime"].readFloat();
    if (info.extratime < 0) at["extratime"].error("must not be negative");
    info.tipamount = readAmount(at["tipamount"]);
    info.waitingtime = readAmount(at["waitingtime"]);
    return info;
}

InteriorUpgradeLevel readItem(const JsonCursor& at) {
    InteriorUpgradeLevel item;
    if (!at.expectObject({"InteriorName", "levelNumber"})) return item;
    const auto name = at["InteriorName"].readText();
    item.InteriorName = name.value_or("");
    if (name && !interiorTypeFromName(item.InteriorName)) {
        at["InteriorName"].error("must be Aquarium, TV, Tables or Plants (\"" + item.InteriorName + "\")");
    }
    const JsonCursor levels = at["levelNumber"];
    const auto count = levels.readArraySize();
    // A wrong count does not stop the loop below, so faults inside the entries that are there
    // still come out.
    if (count && *count != InteriorUpgradeDB::levelsPerItem) {
        levels.error("must hold the levels 0 to 3, 4 entries (" + std::to_string(int(*count)) + ")");
    }
    for (std::size_t l = 0; l < count.value_or(0); ++l)
        item.levelNumber.push_back(readInfo(levels[l], int(l)));
    return item;
}

void checkItemNames(const JsonCursor& items, const std::vector<InteriorUpgradeLevel>& read) {
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::string& name = read[i].InteriorName;
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            items[i]["InteriorName"].error("\"" + name +
                                           "\" appears again; only its first entry is ever read");
        }
        seen.push_back(name);
    }
    for (InteriorType type : kInteriorTypes) {
        const std::string name(interiorTypeName(type));
        if (std::find(seen.begin(), seen.end(), name) == seen.end())
            items.error("has no \"" + name + "\" item");
    }
}

}  // namespace

void InteriorUpgradesFile::read(const JsonCursor& root, InteriorUpgradeDB& out) {
    const ShopList list = ShopList::read(root, "InteriorUpgrade");
    if (!list.count) return;
    const JsonCursor& shops = list.shops;
    const auto shopCount = list.count;
    for (std::size_t r = 0; r < shopCount.value_or(0); ++r) {
        const JsonCursor shop = shops[r];
        InteriorUpgrade decor;
        if (shop.expectObject({"RestaurantNumber", "levelDB"})) {
            decor.RestaurantNumber = shop["RestaurantNumber"].readString();
            const JsonCursor items = shop["levelDB"];
            const auto count = items.readArraySize();
            for (std::size_t i = 0; i < count.value_or(0); ++i) decor.levelDB.push_back(readItem(items[i]));
            // Without an array, the missing-item check would add an error for each interior type
            // to the one already reported.
            if (count) checkItemNames(items, decor.levelDB);
        }
        out.InteriorUpgrade.push_back(std::move(decor));
    }
}
